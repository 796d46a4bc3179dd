#pragma once
// The application shell's answer to system requests on "AppMain", for the whole run once the
// launcher's services step has called addEventListeners:
//
//   "APP_PAY"        {name, fee, completeFun}: AppPayManager::pay on the main sprite's stage
//   "AppLoginOut"    the log-out: "login_out" is posted, the log-out mark is written to the
//                    "App" store at once (AppConfig::setForcedSwitch), the shared one-second
//                    timer stops and the application quits 500 ms later, every store written
//   "repassword"     the password page (AppRepasswordManager)
//   "bindEmail"      the e-mail binding page (AppBindEmailManager)
//   "AppClickGM"     the game-master page: the account SDK's forum ("91AppClickGM",
//                    "360AppClickBBS", "mobageAppClickBBS", "ZanverAppClickBBS") or the
//                    launcher's page (AppGMManager)
//   "AppClickLogout" the switch-account button: the SDK signs the player out ("91AppLogout",
//                    "360AppLogout", "mobageAppLogout" with the log-out callback, which posts
//                    "AppLoginOut"), or the switch-account dialog opens (on the passport
//                    channels its confirmation posts "ZanverAppLogout" with the callback)
//
// The account road is the channel profile's login road (ChannelProfile). The application's
// DEACTIVATE turns the sound player down and ACTIVATE turns it on again, from the launcher on.
//
// Once the log-out has begun, "AppLoginOut" is no longer listened for and nothing registers
// again. The destructor removes every listener and cancels the pending quit.
#include "game/app/ChannelProfile.h"
#include "rt/Connections.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::app {

class AppSystemManager : public rt::Object, public rt::Singleton<AppSystemManager> {
    RT_CLASS(AppSystemManager, rt::Object)
public:
    static constexpr double QUIT_DELAY_MS = 500;

    explicit AppSystemManager(Token);
    ~AppSystemManager() override;

    void addEventListeners();
    // Removes the six listeners on "AppMain"; the two on the application object stay.
    void removeEventListeners();

    // The account road of a channel id: the SDK whose own pages serve its account requests,
    // or the launcher's web pages.
    static LoginRoad accountRoad(const rt::String& fuid);
    // Whether the log-out has begun (the quit is pending or done).
    bool loggingOut() const { return _quitTimer != 0 || _quit; }

private:
    void leaveHandler(rt::Event& e);
    void backStageHandler(rt::Event& e);
    void onAppPay(rt::Event& e);
    void onLoginOut(rt::Event& e);
    void onRepassword(rt::Event& e);
    void onClickGm(rt::Event& e);
    void onClickLogout(rt::Event& e);
    void gotoBindEmail(rt::Event& e);
    void quit();

    unsigned _quitTimer = 0;
    bool _quit = false;
    rt::Connections appListeners_;
    rt::Connections mainListeners_;
};

}  // namespace game::app
