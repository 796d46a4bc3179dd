#include "support/SourceDir.h"

#include <cstdlib>

namespace testsupport {

std::filesystem::path sourceDir() {
    if (const char* src = std::getenv("NAVAL_SOURCE_DIR"); src && *src) return src;
    return NAVAL_CONFIGURED_SOURCE_DIR;
}

std::filesystem::path bundledContent() { return sourceDir() / "content"; }

}  // namespace testsupport
