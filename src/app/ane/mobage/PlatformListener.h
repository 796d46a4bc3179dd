#pragma once
// What the Mobage SDK reports to the game (see Mobage.h: Mobage::addPlatformListener).
#include "app/ane/mobage/ErrorCode.h"
#include "rt/String.h"

namespace app::ane::mobage {

// A remote notification.
struct RemoteNotificationPayload {
    rt::String message;
};

class PlatformListener {
public:
    virtual ~PlatformListener() = default;
    virtual void onLoginComplete(const rt::String& userId) = 0;
    virtual void onLoginCancel() = 0;
    virtual void onLoginError(const ErrorCode& error) = 0;
    virtual void onLoginRequired() = 0;
    virtual void onSplashComplete() = 0;
    virtual void handleReceive(const RemoteNotificationPayload& payload) = 0;
    virtual void handleReceive_iOS(const RemoteNotificationPayload& payload) = 0;
    virtual void DashboardLanched() = 0;
    virtual void DashboardDismiss() = 0;
};

}  // namespace app::ane::mobage
