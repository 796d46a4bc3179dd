#pragma once
// The application's root sprite: prepares the stage, reads the channel file, starts the
// channel's platform bridge, writes the device scale and chat layout values, collects the debug
// lines, loads the launcher's library and its hidden initial loading movie, and then drives the
// launcher from step to step until the boot loader takes over.
//
// The launcher is a one-way state machine; each state is left by one kind of step event:
//
//   ReadingChannel   ChannelComplete   the channel file "asfuid" has been read
//   WaitingSdk       SdkInitComplete   "SDK_INIT_COMPLETE" on "AppMain"
//   LoadingInit      InitLoadComplete  the launcher library and "InitLoading.swf" have loaded
//   EnterMovie       PlayComplete      the enter movie has ended
//   ServerSelection  SumitClick        a login attempt (AppLoginManager; the state stays; a
//                                      submit while a web login runs is ignored)
//                    LoginComplete     the login has completed
//   VersionCheck     UpdateComplete    the client version check has passed (AppUpdateManager)
//   FileCheck        CheckComplete     the resource file check has finished (AppFileCheckManager;
//                                      its downloads are cancelled when the launcher leaves)
//   BootLoader       AddedToStage      the boot loader Main (named "Main", made on CheckComplete)
//                                      is on the stage: its startGame runs
//   Game
//
// onLauncherEvent is where every step's completion arrives; an event that does not end the
// current state (a late or repeated one, such as a login completion after the version check)
// is logged and ignored. The enter movie is AppEnterMovieManager's; its end shows the touch
// feedback (ClickManager) and the server selection (AppSelectSevicePanel, "appSelectSevicePanel"),
// whose every "sumitClick" is a SumitClick. From the Game state on the boot loader runs the
// start-up (Main.h).
//
// Dead ends of the road (the channel file or a launcher library that cannot be read, a channel
// file over MAX_CHANNEL_FILE_BYTES, an initial loading movie without "MCLoading", a platform SDK
// silent for SDK_TIMEOUT_MS) show
// the launcher alert (AppLauncherAlert) with "Retry", which runs the failing step again, and
// "Quit", which ends the application with exit code 1; failure() keeps the alert's text.
//
// The debug overlay: a hidden red text field on the stage collects every "AppDebug" line of
// "AppMain" (at most DEBUG_LINES, the oldest dropped first) until "RemoveDebug"; a tap in the
// stage's 100 x 100 top-left corner shows it.
//
// Listeners on the stage (resize, the debug tap) go when the sprite leaves the stage and with
// it; the overlay and the alert leave the stage with it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/Timers.h"

class Main;

namespace game::app {

class AppLauncherAlert;
class AppSelectSevicePanel;

class AppMain : public rt::Sprite {
    RT_CLASS(AppMain, rt::Sprite)
public:
    enum class State : std::uint8_t {
        ReadingChannel,
        WaitingSdk,
        LoadingInit,
        EnterMovie,
        ServerSelection,
        VersionCheck,
        FileCheck,
        BootLoader,
        Game,
    };
    enum class Step : std::uint8_t {
        ChannelComplete,
        SdkInitComplete,
        InitLoadComplete,
        PlayComplete,
        SumitClick,
        LoginComplete,
        UpdateComplete,
        CheckComplete,
        AddedToStage,
    };
    static const char* stateName(State s);
    static const char* stepName(Step s);
    // The state the step leads to from `from`, or nothing when the step does not end `from`.
    static bool next(State from, Step step, State& to);

    static constexpr const char16_t* CHANNEL_FILE = u"asfuid";
    static constexpr double MAX_CHANNEL_FILE_BYTES = 4096;
    static constexpr const char16_t* LIBRARY_URL = u"AppMain.swf";
    static constexpr const char16_t* INIT_LOADING_URL = u"InitLoading.swf?version=1";
    // The folder of the storage folder where a desktop keeps the local files
    // (AppConfig::localDir).
    static constexpr const char16_t* LOCAL_FOLDER = u"files";
    static constexpr double SDK_TIMEOUT_MS = 30000;
    static constexpr std::size_t DEBUG_LINES = 1000;
    static constexpr const char16_t* CLIENT_VERSION_TEXT = u"14.07.07.121|16:00|";

    // Prepares the stage and starts reading the channel file (its completion comes on a later
    // turn of the loop).
    AppMain();
    ~AppMain() override;

    // The application's stage, stored by the constructor.
    static rt::Ref<rt::Stage> appStage();

    State state() const { return state_; }
    // Called on every change of state.
    std::function<void(State from, State to)> stateChanged;
    // Called on every submit of the server selection (before the login starts).
    std::function<void()> sumitClicked;
    // The completion of a launcher step (see above).
    void onLauncherEvent(Step step);

    // Redraws the launcher canvas from the stage's full-screen size; nothing off the stage.
    void onResizeApp();

    // ---- debug overlay ----
    void addDebug();
    void onAppDebug(rt::Event& e);
    void onStageDebugClick(rt::MouseEvent& e);
    void removeDebug(rt::Event& e);
    const rt::Ref<rt::TextField>& debugField() const { return _textfield; }
    // The collected lines, oldest first.
    const std::deque<rt::String>& debugLines() const { return lines_; }

    // ---- loading movie ----
    const rt::Ref<rt::Sprite>& initMc() const { return _initMC; }

    // ---- server selection ----
    // The server selection panel from the end of the enter movie on (null before).
    const rt::Ref<AppSelectSevicePanel>& selectPanel() const { return _appSelectSevicePanel; }

    // ---- hand-over ----
    // The boot loader from the end of the file check on (null before).
    const rt::Ref<::Main>& bootLoader() const { return _main; }

    // ---- dead ends ----
    const rt::Ref<AppLauncherAlert>& alert() const { return _alert; }
    // The alert text the player quit on ("" when none).
    const rt::String& failure() const { return failure_; }

private:
    void enter(State to);
    void loadChannelFile();
    void channelFileLoaded(const rt::String& text);
    void startSdk();
    void onSdkInitComplete(rt::Event& e);
    void sdkReady();
    void initConfig();
    void setAppScale();
    void loadMovie(const rt::String& url, const rt::String& what, void (AppMain::*loaded)(), void (AppMain::*retry)());
    void loadLibrary();
    void loadInitLoading();
    void initLoadingLoaded();
    void onInitLoadShowOrHide(rt::Event& e);
    void doNext();
    void showServerSelection();
    void onAddedToStage(rt::Event& e);
    void onMainAdded(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);
    void onStageResize(rt::Event& e);
    void listenOnStage();
    void deadEnd(const rt::String& message, std::function<void()> retry);
    void later(double ms, std::function<void()> fn);
    void post(const rt::String& type, const rt::Value& data);
    double canvasWidth() const;
    double canvasHeight() const;

    State state_ = State::ReadingChannel;
    rt::Ref<rt::Sprite> _initMC;
    rt::Ref<rt::TextField> _textfield;
    bool _isShowDebug = false;
    bool debugCollecting_ = false;
    std::deque<rt::String> lines_;
    rt::Ref<AppLauncherAlert> _alert;
    rt::Ref<AppSelectSevicePanel> _appSelectSevicePanel;
    rt::Ref<::Main> _main;
    rt::String failure_;
    rt::Ref<rt::Loader> loader_;
    rt::Ref<rt::ExtensionContext> bridge_;
    rt::Timers::Id sdkTimeout_ = 0;
    rt::Connections loaderListeners_;
    rt::Connections sdkListeners_;
    rt::Connections debugListeners_;
    rt::Connections panelListeners_;
    rt::Connections loginListeners_;
    rt::Connections facebookListeners_;  // the launcher's Facebook login (FacebookManager)
    rt::Connections updateListeners_;
    rt::Connections checkListeners_;
    rt::Connections stageListeners_;
    rt::Timers timers_;          // later() and the bridge's ready timeout
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
