#pragma once
// The script side of the Umeng analytics extension (see NativeExtensions.h): the bridge only
// starts it, with one "init" call.
#include <cstdint>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {
class ExtensionContext;
class Function;
}  // namespace rt

namespace app::ane {

class UMengExtension : public rt::Object, public rt::Singleton<UMengExtension> {
    RT_CLASS(UMengExtension, rt::Object)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit UMengExtension(Token);
    ~UMengExtension() override;

    // "init" with the arguments in this order (onlineConfig: a function or null).
    void init(const rt::String& pageName, const rt::String& appKey, const rt::String& channelId,
              std::int32_t reportPolicy, bool trackActivityDuration, bool log, bool autoLocation,
              const rt::Ref<rt::Function>& onlineConfig);

private:
    rt::Ref<rt::ExtensionContext> context_;
};

}  // namespace app::ane
