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

RT_DEFINE_CLASS(NativeExtension, "app.ane.NativeExtension") {}

NativeExtension::NativeExtension(const char16_t* extensionId) : context_(openContext(extensionId)) {}

NativeExtension::~NativeExtension() = default;

rt::Value NativeExtension::call(const rt::String& functionName, const std::vector<rt::Value>& args) {
    return context_->call(functionName, args);
}

}  // namespace app::ane
