#pragma once
// The script side of the Facebook extension (see NativeExtensions.h). Synchronous: init,
// logEnabled, isSessionOpen, extendAccessTokenIfNeeded, closeSessionAndClearTokenInformation.
// Answered later by the status event of the same name (level: JSON):
//   openSessionWithPermissions  {"success": bool, "userCancelled": bool, "error": text or null}
//   requestWithGraphPath        the reply object, or null / empty for none
#include <functional>
#include <vector>

#include "app/ane/NativeExtensions.h"
#include "rt/Singleton.h"

namespace app::ane {

class FacebookExtension : public NativeExtension, public rt::Singleton<FacebookExtension> {
    RT_CLASS(FacebookExtension, NativeExtension)
public:
    using SessionCallback = std::function<void(bool success, bool userCancelled, const rt::String& error)>;
    using GraphCallback = std::function<void(const rt::Value& reply)>;

    static bool isSupported();
    // Opens the extension's context; the "not supported" Error without it.
    explicit FacebookExtension(Token);

    void init(const rt::String& appID, const rt::String& urlSchemeSuffix);
    void logEnabled(bool on);
    bool isSessionOpen();
    void openSessionWithPermissions(const std::vector<rt::String>& permissions, SessionCallback callback);
    void extendAccessTokenIfNeeded();
    void requestWithGraphPath(const rt::String& path, const rt::Value& params, const rt::String& method,
                              GraphCallback callback);
    void closeSessionAndClearTokenInformation();
};

}  // namespace app::ane
