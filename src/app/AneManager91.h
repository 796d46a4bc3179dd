#pragma once
// The 91 platform bridge (channel "91new"): the SDK's start and version check, login, feedback
// page (help), exit dialog (logout) and coin payment with an order id of the client's, over the
// SDK's status events (code, level):
//
//   NdLoginFunction        0 login_complete (session id, uin to AppConfig), -12 cancelled
//   NdUniPayFunction       0 the role refresh now and again 3000 ms later, -18004 cancelled
//   NdUniPayAsynFunction   0 logged only, -18004, -6004, -4004 logged
//   NdInitFunction         0 SDK_INIT_COMPLETE, 1 forced upgrade: the application quits after
//                          1000 ms, -12 logged
//   NdSearchPayResultInfoFunction  the order XML logged when its responseCode is 0
//   NdExitFunction         the close function; the others only log
// Any other level is a failure and logged; a level that is not a whole number is such a
// failure too (never the success value 0). The stage's throttle events drive the SDK's pause
// page (initSDKComplete registers them). The session id is never logged.
//
// The app id and key are settings (app::SdkSettings "ND91_APP_ID", "ND91_APP_KEY"); on iOS and
// where the SDK's extension is missing the missing-SDK road applies (ChannelBridge).
#include <cstdint>
#include <optional>
#include <random>

#include "app/ChannelBridge.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"
#include "rt/Timers.h"

namespace app {

class AneManager91 : public ChannelBridge, public rt::Singleton<AneManager91> {
    RT_CLASS(AneManager91, ChannelBridge)
public:
    static std::uint32_t APP_ID();
    static rt::String APP_KEY();

    explicit AneManager91(Token);

    virtual void initSDK();
    // A new order id: 36 lower-case characters 8-4-4-4-12, uniform random hexadecimal digits but
    // for characters 25 to 32, the last 8 hexadecimal digits of the time in milliseconds.
    rt::String createGUID();
    // The level as a whole number; none when it is not one.
    static std::optional<std::int32_t> levelOf(const rt::String& level);

    bool isAppForeground = true;

protected:
    void initSDKComplete() override;

private:
    void init();
    void statusHandler(rt::Event& e);
    void pauseHandler(rt::Event& e);
    void on91Login(rt::Event& e);
    void onAppClickGM91(rt::Event& e);
    void onAppLoginOut91(rt::Event& e);
    void onPay91(rt::Event& e);
    void loginComplete91();
    void payComplete91();
    void update();
    void quit();
    void searchPayResult(const rt::String& level);
    void later(double ms, void (AneManager91::*fn)());

    std::mt19937_64 random_;
    rt::Connections sdkListeners_;
    rt::Timers timers_;
};

}  // namespace app
