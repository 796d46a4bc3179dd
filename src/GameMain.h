#pragma once
// The game initialiser: the boot loader (Main) makes it by its class name "GameMain" once the
// game libraries are in, below the loading screen. On the stage it walks, each step started by
// the completion of the one before:
//
//   staticVersion  the static-data version, the text at CommonNew::service() + "staticver"
//                  (CommonNew::static_ver())
//   (cache)        LocalSharedStaticDate::syncVersion: the cached static tables are cleared when
//                  the cached version differs from the server's; the version is written
//   staticData     the static tables loaded (progress "010101" with "010117") and parsed
//                  ("0101171"); "RemoveDebug" on "AppMain"
//   (initGame)     the front controllers (game::wireClient: MainController and
//                  InformationController), the UI manager as Common::ui() added above GameMain,
//                  Log's verbosity, the debug console's stage, Common::time(), the web-analytics tracker
//                  (CommonNew::isGoogle()), the server clock, stage quality "best", the request
//                  monitor (MonitorWindow)
//   serverTime     the first server time has come (onData): "TraceDebug" on "main" goes to the
//                  debug console from here on, and the UI manager's initGame starts the game
//                  entry (the sign-in, then the first scene)
//
// The UI manager's "data" events set the loading screen's text until "clear", which fills it,
// resets it and removes it for good (CommonNew::loadBar() emptied).
//
// Dead ends show the launcher alert ("Retry" runs the failing step again, "Quit" ends the
// client with exit code 1): the queue giving up the version or the tables (the latter also
// posts "AppDebug" "initDataError:" and the event), a version that is not a version text (empty,
// over VERSION_MAX_LENGTH characters or holding a control character), a parse step of the
// tables that fails, and a first server time that has not come within SERVER_TIME_TIMEOUT_MS
// (CommonNew::stepTimeoutMs() when the run sets one). A silent game server gives the version's
// and the tables' loads up within the same step time-out (the resource queue's stall rule).
//
// A second "initStaticDataComplete" does nothing (the listener goes before the game starts).
// Every listener (the stage resize, the queue, the static data, "main", the UI manager) goes
// with the object and when it leaves the stage.
#include <functional>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Sprite.h"

class GameMain : public rt::Sprite {
    RT_CLASS(GameMain, rt::Sprite)
public:
    static constexpr const char16_t* STATIC_VER = u"static_ver";
    static constexpr double SERVER_TIME_TIMEOUT_MS = 30000;
    static constexpr std::size_t VERSION_MAX_LENGTH = 128;
    static constexpr std::uint64_t VERSION_MAX_BYTES = std::uint64_t(64) << 10;

    GameMain();
    ~GameMain() override;

    // Hears "gameMain", "staticVersion", "staticData" and "serverTime" as they complete.
    std::function<void(const char* step)> onStep;

    void onAddStage(rt::Event& e);
    void loadStaticVersion();
    void staticVerComplete();
    void loadStaticData();
    void progressHandler1(rt::Event& e);
    void completeHandler1(rt::Event& e);
    void errorHandler1(rt::Event& e);
    void loadStaticDataComplete();
    void initStaticDataComplete(rt::Event& e);
    void initGame();
    void onData();
    void gameDataEventHandler(rt::Event& e);
    void onTraceDebug(rt::Event& e);
    void onResize(rt::Event& e);

    // Whether text is a static-data version: non-empty, at most VERSION_MAX_LENGTH characters,
    // no control character.
    static bool isVersionText(const rt::String& text);

    // The times initGame has run (once per run).
    int games() const { return games_; }

private:
    void onRemoved(rt::Event& e);
    void onStaticDataError(rt::Event& e);
    void onVersionError(rt::Event& e);
    void startServerTime();
    void deadEnd(const rt::String& message, void (GameMain::*retry)());
    void step(const char* name);
    void listenToUI();

    rt::Ref<game::app::AppLauncherAlert> _alert;
    unsigned serverTimeout_ = 0;
    int games_ = 0;
    bool haveTime_ = false;
    bool serverTimeStarted_ = false;  // the server clock's start ran (a retry checks once more)
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    rt::Connections resListeners_;     // the static data's load
    rt::Connections versionListener_;  // the version's load
    rt::Connections staticListeners_;  // the static data's parse
    rt::Connections uiListeners_;      // the UI manager's data events, until "clear"
    rt::Connections stageListeners_;   // gameStageResize and "TraceDebug"
    rt::Connections listeners_;        // the last member: it goes first
};
