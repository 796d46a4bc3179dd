#pragma once
// The repository's folder, for tests and benchmarks that read its content/: NAVAL_SOURCE_DIR
// (ctest sets it), else the folder the build was configured from.
#include <filesystem>

namespace testsupport {

std::filesystem::path sourceDir();
// sourceDir() / "content": the bundled content the local servers serve.
std::filesystem::path bundledContent();

}  // namespace testsupport
