#pragma once
// The script side of the Umeng analytics extension (see NativeExtensions.h): the bridge only
// starts it, with one "init" call.
#include <cstdint>

#include "app/ane/NativeExtensions.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace app::ane {

class UMengExtension : public NativeExtension, public rt::Singleton<UMengExtension> {
    RT_CLASS(UMengExtension, NativeExtension)
public:
    static bool isSupported();

    // Opens the extension's context; the "not supported" Error without it.
    explicit UMengExtension(Token);

    // "init" with the arguments in this order (onlineConfig: a function or null).
    void init(const rt::String& pageName, const rt::String& appKey, const rt::String& channelId,
              std::int32_t reportPolicy, bool trackActivityDuration, bool log, bool autoLocation,
              const rt::Ref<rt::Function>& onlineConfig);
};

}  // namespace app::ane
