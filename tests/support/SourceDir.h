#pragma once
// The repository's folder, for tests and benchmarks that read its content/: NAVAL_SOURCE_DIR
// (ctest sets it), else the folder the build was configured from.
#include <filesystem>
#include <string>

#include "rt/Forward.h"
#include "rt/Object.h"

namespace testsupport {

std::filesystem::path sourceDir();
// sourceDir() / "content": the bundled content the local servers serve.
std::filesystem::path bundledContent();
// A bundled screen layout, content/assets/xml/UIConfigs/<file>, parsed.
rt::Ref<rt::XML> bundledUiConfig(const std::string& file);

}  // namespace testsupport
