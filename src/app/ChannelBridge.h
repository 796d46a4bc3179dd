#pragma once
// What every channel bridge (AneManagerZANVER, AneManagerZANVER_IOS, AneManagerMobage,
// AneManager91, AneManager360, AneManagerMM) does the same way:
//
//   initSDKComplete   MvcEvent "SDK_INIT_COMPLETE" (no data) on "AppMain"
//   loginComplete     the plain event "login_complete" on the launcher's AppLoginManager
//   payComplete       a RoleGetInfoEvent without callback on "main" (the role read again)
//   keepCloseFun      the logout request's data kept as the close function (null when it is
//                     no function); logoutComplete calls it without arguments when set
//   debug             the launcher debug message: MvcEvent "AppDebug" on "AppMain"
//
// The SDK missing: a bridge whose SDK cannot be reached on this device (no script-side context,
// or the other platform) posts "SDK_INIT_COMPLETE" at once (sdkMissing) and answers every later
// request with the debug message "<sdk> not available" (unavailable()) and nothing else.
//
// Its listeners on "AppMain", "ANE" and the SDK's context are held by listeners_, so they go
// with the bridge.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace app {

class ChannelBridge : public rt::EventDispatcher {
    RT_CLASS(ChannelBridge, rt::EventDispatcher)
public:
    // The SDK could not be reached: every request answers "<sdk> not available".
    bool missing() const { return missing_; }

    // The launcher debug message.
    static void debug(const rt::String& message);

protected:
    explicit ChannelBridge(const rt::String& sdkName);

    // Listens on a game channel ("AppMain", "ANE") for the type.
    template <class B>
    void listen(const char16_t* channel, const char16_t* type, void (B::*handler)(rt::Event&)) {
        listenFn(channel, type, [this, handler](rt::Event& e) { (static_cast<B*>(this)->*handler)(e); });
    }
    void listenFn(const char16_t* channel, const char16_t* type, rt::EventDispatcher::Handler handler);

    virtual void initSDKComplete();
    void loginComplete();
    void payComplete();
    void keepCloseFun(rt::Event& e);
    void logoutComplete();
    // The SDK is not there: SDK_INIT_COMPLETE at once, and every later request unavailable().
    void sdkMissing(const rt::String& why);
    // Answers a request while the SDK is missing; true when it did (the caller stops).
    bool unavailable();

    rt::String sdkName_;
    rt::Ref<rt::Function> _closeFun;
    bool missing_ = false;
    rt::Connections listeners_;
};

}  // namespace app
