/*
 * Starts the analytics extension with a single "init" call on the context that the base class
 * opens for its extension id. isSupported() asks about the same id, so it can be tested before the
 * instance is made.
 */
#include "app/ane/UMengExtension.h"

#include "app/ane/NativeExtensions.h"
#include "rt/Function.h"

namespace app::ane {

RT_DEFINE_CLASS(UMengExtension, "app.ane.UMengExtension") {}

bool UMengExtension::isSupported() { return ane::isSupported(ExtensionIds::UMENG); }

UMengExtension::UMengExtension(Token) : NativeExtension(ExtensionIds::UMENG) {}

void UMengExtension::init(const rt::String& pageName, const rt::String& appKey, const rt::String& channelId,
                          std::int32_t reportPolicy, bool trackActivityDuration, bool log, bool autoLocation,
                          const rt::Ref<rt::Function>& onlineConfig) {
    // An empty onlineConfig goes as an explicit null, so eight arguments are passed in every case.
    call(u"init", {rt::Value(pageName), rt::Value(appKey), rt::Value(channelId), rt::Value(reportPolicy),
                             rt::Value(trackActivityDuration), rt::Value(log), rt::Value(autoLocation),
                             onlineConfig ? rt::Value(onlineConfig) : rt::Value(rt::null)});
}

}  // namespace app::ane
