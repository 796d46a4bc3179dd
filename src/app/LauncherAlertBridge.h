#pragma once
// The desktop's answer to the native requests of "AppMain" that need a device (beside
// AneManager, whose native alert and package installer this platform does not have):
//
//   send_alert         {title, message, button1, callback1, button2, callback2} shown on the
//                      launcher's alert panel (game::app::AppLauncherAlert, "launcherAlert" on
//                      the stage); pressing a button closes the panel and runs its callback
//                      (none for a null callback); a request without data is logged and dropped
//   send_notification  {tickerText, title, body} logged, nothing shown
//   install_apk        refused: a downloaded package is never installed; the refusal is logged
//                      with the package name
//
// Made once (getInstance) by the launcher's services step; its destructor removes its three
// listeners and closes its panel.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace app {

class LauncherAlertBridge : public rt::EventDispatcher, public rt::Singleton<LauncherAlertBridge> {
    RT_CLASS(LauncherAlertBridge, rt::EventDispatcher)
public:
    explicit LauncherAlertBridge(Token);
    ~LauncherAlertBridge() override;

    // The panel of the last alert shown (null before the first).
    const rt::Ref<game::app::AppLauncherAlert>& alert() const { return _alert; }
    // Packages refused so far (their "url" values), in order.
    const std::vector<rt::String>& refused() const { return refused_; }

private:
    void sendAlert(rt::Event& e);
    void sendNotification(rt::Event& e);
    void installApk(rt::Event& e);

    rt::Ref<game::app::AppLauncherAlert> _alert;
    std::vector<rt::String> refused_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace app
