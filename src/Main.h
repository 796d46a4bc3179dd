#pragma once
// The boot loader: the launcher (game::app::AppMain) adds it, named "Main", once its own road is
// done and calls startGame from its "addedToStage". It owns the game's root container
// (CommonNew::mainMc()), prepares the stage (30 fps), and walks one strictly serial chain of
// loads on CommonNew::res(), each started by the completion of the one before:
//
//   config        "asconfig" beside the application (json, Version::random())   -> initConfig
//   resources     "assets/xml/ResConfig.xml"                                     -> initResConfig
//   language      "assets/language/{language}/xml/Language.xml" (the zip form only in the web
//                 build with configType "zip")                                   -> initLanguage
//   loadingMovie  "assets/swf/Loading.swf": the loading screen CommonNew::loadBar() (a Loading
//                 around "loading.LoadingMC", named "_loadBar", laid out on a 1000 x 600 box)
//   logo          "assets/language/{language}/swf/Logo.swf": "wyb.zanver.Logo" on the loading
//                 screen (hidden in the app build); the text "010110"
//   layouts       the UI layout documents (Config::loadXmlUIConfig), progress from "010101"
//                 with "010116"                                                  -> initUIConfig
//   libraries     the game libraries of LIBRARIES (the loading screen follows the queue itself)
//
// and then creates the game initialiser by its class name "GameMain" with the loading screen on
// top of it. Every resize of the stage redraws the backgrounds, recomputes the game area
// (CommonNew::onStageResize), centres and clips the root container and announces
// "gameStageResize".
//
// The web build (AppConfig::isApp() off; reachable only from tests here) starts itself from
// onAdd, reads its start parameters from `parameters`, and shows a start spinner ("MCLoading" of
// resurl + "assets/swf/InitLoading.swf?version=1", visible only when the chain has not replaced
// it within 2000 ms) and the page's loading clip (resurl + "assets/swf/LoadingGame.swf?version=1")
// until the hand-over.
//
// A dead end (the queue gives an item up after its retries) shows the launcher alert: "Retry"
// queues the failing step again, "Quit" ends the client with exit code 1.
//
// onStep, when set, hears the name of each step above as it completes ("bootLoader" when
// startGame runs, "gameMain" and on from GameMain); the client's run reports them.
//
// The listeners on the stage, on the shared dispatcher and on the resource queue go when the
// loader leaves the stage and with it.
#include <functional>
#include <vector>

#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"

class GameMain;

class Main : public rt::Sprite {
    RT_CLASS(Main, rt::Sprite)
public:
    // The game libraries in their order: resource id, caption text id ("" : the caption "app"),
    // and whether the run loads it (qqView only on the QQ platform, appView only in the app build).
    struct Library {
        const char16_t* id;
        const char16_t* captionId;
        bool (*wanted)();
    };
    static const std::vector<Library>& LIBRARIES();

    static constexpr double SPINNER_DELAY_MS = 2000;
    static constexpr double BOX_WIDTH = 1000;
    static constexpr double BOX_HEIGHT = 600;

    Main();
    ~Main() override;

    // Starts the whole sequence (the launcher calls it in the app build).
    void startGame();

    // The root loader's start parameters (web build); empty in the app build.
    rt::Ref<rt::DynObject> parameters;
    std::function<void(const char* step)> onStep;

    // ---- the chain (each the completion of the one before) ----
    void preLoaderStart();
    void loadResConfig();
    void loadResConfigComplete();
    void loadLanguage();
    void loadLanguageComplete();
    void onLanguageComplete(rt::Event& e);
    void loadLoadingMovie();
    void loadLoadingMovieComplete();
    void loadingLogoComplete();
    void loadXMLComplete();
    void loadGame();
    void loadGameComplete();

    // ---- the web build ----
    void startLoad();
    void loader_complete1(rt::Event& e);
    void loader_complete2(rt::Event& e);
    void showInit();

    // ---- progress and layout ----
    void progressHandler(rt::Event& e);
    void completeHandler(rt::Event& e);
    void onResize(rt::Event& e);
    void onMcAppResize(rt::Event& e);

    const rt::Ref<rt::MovieClip>& initMc() const { return _initMc; }
    const rt::Ref<rt::DisplayObject>& loadingGame() const { return _loadingGame; }
    const rt::Ref<rt::DisplayObject>& logo() const { return _logo; }
    const rt::Ref<GameMain>& gameMain() const { return _gameMain; }
    unsigned timeOut() const { return _timeOut; }
    // The zip form of the configuration documents: configType "zip" outside the app build.
    static bool zipForm();

private:
    void onAdd(rt::Event& e);
    void onRemoved(rt::Event& e);
    void step(const char* name);
    // The step running now; `retry` queues it again after a dead end.
    void watchQueue(void (Main::*retry)());
    void onResError(rt::Event& e);
    void deadEnd(const rt::String& message, void (Main::*retry)());
    // Queues one item (its step `self` is the retry; `what` names it in a dead end's message)
    // and loads it, then `then`.
    void loadOne(void (Main::*self)(), const rt::String& name, const rt::String& url, const rt::String& type,
                 const rt::String& version, const rt::String& what, void (Main::*then)());
    // Loads the queue, then `then` (unless the loader is gone by then).
    void load(void (Main::*then)());
    void loadResConfigQueue();
    void loadLogo();
    void queueLayouts();
    void placeLoadingScreen();
    void removeSpinner();

    rt::Ref<rt::Loader> _loader1;
    rt::Ref<rt::Loader> _loader2;
    rt::Ref<rt::MovieClip> _initMc;
    rt::Ref<rt::DisplayObject> _loadingGame;
    rt::Ref<rt::DisplayObject> _logo;
    rt::Ref<GameMain> _gameMain;
    rt::Ref<game::app::AppLauncherAlert> _alert;
    unsigned _timeOut = 0;
    void (Main::*retry_)() = nullptr;
    std::vector<std::pair<rt::String, rt::String>> queued_;  // queued name -> what it is (for messages)
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    rt::Connections resListeners_;    // progress of the layouts
    rt::Connections errorListener_;   // the queue giving up, during the chain
    bool watching_ = false;
    rt::Connections loaderListeners_; // the web build's two loads
    rt::Connections stageListeners_;
    rt::Connections listeners_;       // the last member: it goes first
};
