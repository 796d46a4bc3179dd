#include "app/ane/NativeExtensions.h"

#include "rt/Error.h"
#include "rt/ExtensionContext.h"

namespace app::ane {

bool isSupported(const char16_t* extensionId) { return rt::ExtensionContext::hasStandIn(extensionId); }

rt::Ref<rt::ExtensionContext> openContext(const char16_t* extensionId) {
    auto context = rt::ExtensionContext::createExtensionContext(extensionId, u"");
    if (!context) throw rt::Error(rt::String(extensionId) + u" is not supported on this platform.");
    return context;
}

}  // namespace app::ane
