#pragma once
// The bridge from the launcher to the native extensions every channel has (app/ane): Umeng
// analytics, the analytics trackers, the device's alert and its package installer.
//
// Made once (getInstance), it registers, in this order: "send_alert" and "install_apk" on
// "AppMain" (through AppManager), "GA" on "GoogleAnalytics" and "Umeng" on "UmengAnalytics";
// its destructor removes them all.
//
//   send_alert   {title, message, button1, callback1, button2, callback2} shown as the native
//                alert; any failure (no data, no alert extension) is traced, nothing is shown
//   install_apk  {url}: the package of that storage file name in AppConfig::localDir (the name
//                goes through AppFileManager::storageName, so it stays in the folder) handed to
//                the device toolkit; any failure is traced
//   GA           the data as text sent as one screen view of the tracker, once startGA has
//                made one (dropped before, and where the analytics extension is missing)
//   Umeng        only logged ("友盟事件计数取消"), never sent
//
// The configuration values (the two tracker ids, the Umeng app key, the game's title) are
// settings(), which the client fills from its environment; nothing of them is built in.
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Singleton.h"

namespace app {

namespace ane {
class Tracker;
}

class AneManager : public rt::EventDispatcher, public rt::Singleton<AneManager> {
    RT_CLASS(AneManager, rt::EventDispatcher)
public:
    struct Settings {
        rt::String ANALYTICS_ID = u"";     // the tracker id of profile 1
        rt::String ANALYTICS_ID_EN = u"";  // the tracker id of profile 3, for English
        rt::String UMENG_APP_KEY = u"";    // the Umeng app key (24 lower-case hex digits)
        rt::String GAME_TITLE = u"";       // the game's title, Umeng's page name
        // The values supplied with a build, never kept in the repository: NAVAL_ANALYTICS_ID,
        // NAVAL_ANALYTICS_ID_EN, NAVAL_UMENG_APP_KEY, NAVAL_GAME_TITLE (empty when unset).
        static Settings fromEnvironment();
    };
    // The settings in use; every registry reset empties them.
    static Settings& settings();

    explicit AneManager(Token);

    // Starts Umeng: on "AND" with the title and an empty key and channel, on "IOS" with the
    // title, the app key and CommonNew::FUID(); nothing elsewhere or without the extension.
    void startUmeng();
    // Makes the tracker (ANALYTICS_ID, or ANALYTICS_ID_EN for the language "en") when the
    // analytics extension is there, then announces GoogleAnalyticsManager::openGame.
    void startGA();
    // Every "/" of url replaced by "_". (The file bridges name files by
    // AppFileManager::storageName instead.)
    static rt::String formatURL(const rt::String& url);

    bool isGAInit() const { return _isGAInit; }
    const rt::Ref<ane::Tracker>& tracker() const { return _tracker; }

private:
    void init();
    void sendAlert(rt::Event& e);
    void installApk(rt::Event& e);
    void onGA(rt::Event& e);
    void onUmeng(rt::Event& e);

    bool _isGAInit = false;
    rt::Ref<ane::Tracker> _tracker;
    rt::Connections listeners_;
};

}  // namespace app
