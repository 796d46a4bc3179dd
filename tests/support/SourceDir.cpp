/*
 * Finds the source folder and, from it, the bundled content and screen layouts.
 */
#include "support/SourceDir.h"

#include <cstdlib>

#include "rt/XML.h"
#include "support/TempDir.h"

namespace testsupport {

std::filesystem::path sourceDir() {
    // A variable that is set but empty counts as unset, and the configured folder is used.
    if (const char* src = std::getenv("NAVAL_SOURCE_DIR"); src && *src) return src;
    return NAVAL_CONFIGURED_SOURCE_DIR;
}

std::filesystem::path bundledContent() { return sourceDir() / "content"; }

rt::Ref<rt::XML> bundledUiConfig(const std::string& file) {
    return rt::XML::parse(rt::String::fromUtf8(readFileBytes(bundledContent() / "assets/xml/UIConfigs" / file)));
}

}  // namespace testsupport
