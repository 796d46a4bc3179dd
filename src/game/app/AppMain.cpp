/*
 * Takes the application from an empty root sprite to a running boot loader by chaining
 * asynchronous jobs. Jobs report their end as a Step to onLauncherEvent, which looks the step up
 * in a fixed transition table, changes state_ and starts the work of the new state. SDK readiness,
 * debug lines and the visibility of the loading movie arrive as events on the shared "AppMain"
 * dispatcher. The scales and the loader context go into AppConfig in the order set by sdkReady,
 * because the overlay, the loaders and the loading movie read them afterwards. A job that fails
 * for good goes through deadEnd, which leaves the state as it is so that a retry can still
 * complete it.
 */
#include "game/app/AppMain.h"

#include "Main.h"

#include <algorithm>
#include <cmath>

#include "app/AirDeviceId.h"
#include "app/AneManager.h"
#include "app/ChannelBridges.h"
#include "app/FacebookManager.h"
#include "app/LauncherAlertBridge.h"
#include "app/ReadFileManager.h"
#include "app/WriteFileManager.h"
#include "com/norrik/utils/MyImageLoader.h"
#include "com/norrik/utils/MyNumber.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/app/AppChannel.h"
#include "game/app/AppEnterMovieManager.h"
#include "game/app/AppFileCheckManager.h"
#include "game/app/AppLanguageIndex.h"
#include "game/app/AppLauncherAlert.h"
#include "game/app/AppLoaderPanelManager.h"
#include "game/app/AppLoginManager.h"
#include "game/app/AppSelectSevicePanel.h"
#include "game/app/AppSystemManager.h"
#include "game/app/AppUpdateManager.h"
#include "game/app/ClickManager.h"
#include "game/app/ChannelProfile.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/components/ModalTransparency.h"
#include "game/components/ToolTip.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleAnalyticsManager.h"
#include "game/utils/Log.h"
#include "rt/ApplicationDomain.h"
#include "rt/Error.h"
#include "rt/ErrorEvent.h"
#include "rt/ExtensionContext.h"
#include "rt/File.h"
#include "rt/FileMode.h"
#include "rt/FileStream.h"
#include "rt/Graphics.h"
#include "rt/IOErrorEvent.h"
#include "rt/Loader.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/NativeApplication.h"
#include "rt/Rectangle.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextFormat.h"
#include "rt/Timing.h"
#include "rt/URLRequest.h"
#include "rt/XML.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

RT_DEFINE_CLASS(AppMain, "game.app.AppMain") {}

namespace {

constexpr const char16_t* kChannel = u"AppMain";
// initConfig and addDebug each create their own context for this extension id, and each handles
// its absence separately.
constexpr const char16_t* kDeviceToolkit = u"com.wyb.AndroidDeviceToolkit";

// Process-wide holder behind the static appStage(). The weak pointer does not keep the stage
// alive, so appStage() gives a null reference once the stage is gone.
struct AppMainState : rt::Object {
    std::weak_ptr<rt::Stage> appStage;
};

AppMainState& mainState() {
    return *rt::Singletons::instance<AppMainState>([] { return rt::make<AppMainState>(); });
}

rt::Ref<rt::EventDispatcher> channel() { return MvcEventDispatcher::getInstance(kChannel); }

// An rt::Error supplies its message as an rt::String directly; for other exceptions the bytes of
// what() are read as UTF-8.
rt::String errorText(const std::exception& e) {
    if (auto* err = dynamic_cast<const rt::Error*>(&e)) return err->message();
    return rt::String::fromUtf8(e.what());
}

// Exceptions from outside the rt hierarchy carry no name, so they share the generic "Error".
rt::String errorName(const std::exception& e) {
    if (auto* err = dynamic_cast<const rt::Error*>(&e)) return err->name();
    return u"Error";
}

// The text of the application descriptor's element at the path (local names below the root).
rt::String descriptorText(const rt::Ref<rt::XML>& root, std::initializer_list<const char16_t*> path) {
    // A missing document or a missing element at any depth gives "", so callers need no checks of
    // their own. Where several children share a name, the first one is followed.
    if (!root) return u"";
    rt::Ref<rt::XML> node = root;
    for (const char16_t* name : path) {
        auto list = node->child(name);
        if (!list || list->length() == 0) return u"";
        node = list->at(0);
    }
    return node->toString();
}

}  // namespace

// ---- the state machine ---------------------------------------------------------------------

const char* AppMain::stateName(State s) {
    switch (s) {
        case State::ReadingChannel: return "readingChannel";
        case State::WaitingSdk: return "waitingSdk";
        case State::LoadingInit: return "loadingInit";
        case State::EnterMovie: return "enterMovie";
        case State::ServerSelection: return "serverSelection";
        case State::VersionCheck: return "versionCheck";
        case State::FileCheck: return "fileCheck";
        case State::BootLoader: return "bootLoader";
        case State::Game: return "game";
    }
    return "?";
}

// The switch covers each enumerator without a default, so a compiler can warn when a Step is added
// but not named here; "?" is left for values outside the enum.
const char* AppMain::stepName(Step s) {
    switch (s) {
        case Step::ChannelComplete: return "channel complete";
        case Step::SdkInitComplete: return "SDK_INIT_COMPLETE";
        case Step::InitLoadComplete: return "initial loading complete";
        case Step::PlayComplete: return "PLAY_COMPLETE";
        case Step::SumitClick: return "sumitClick";
        case Step::LoginComplete: return "login_complete";
        case Step::UpdateComplete: return "update_complete";
        case Step::CheckComplete: return "check_complete";
        case Step::AddedToStage: return "addedToStage";
    }
    return "?";
}

// Scans the edge table for the pair of state and step. On false, `to` is left untouched, so the
// caller must not use it.
bool AppMain::next(State from, Step step, State& to) {
    struct Edge {
        State from;
        Step step;
        State to;
    };
    // Each state has one edge that leaves it, and ServerSelection also has an edge to itself, so
    // repeated submits are accepted without a change of state. A new step needs an edge here as
    // well as a case in onLauncherEvent, otherwise it is logged as ignored.
    static constexpr Edge edges[] = {
        {State::ReadingChannel, Step::ChannelComplete, State::WaitingSdk},
        {State::WaitingSdk, Step::SdkInitComplete, State::LoadingInit},
        {State::LoadingInit, Step::InitLoadComplete, State::EnterMovie},
        {State::EnterMovie, Step::PlayComplete, State::ServerSelection},
        {State::ServerSelection, Step::SumitClick, State::ServerSelection},
        {State::ServerSelection, Step::LoginComplete, State::VersionCheck},
        {State::VersionCheck, Step::UpdateComplete, State::FileCheck},
        {State::FileCheck, Step::CheckComplete, State::BootLoader},
        {State::BootLoader, Step::AddedToStage, State::Game},
    };
    for (const Edge& e : edges)
        if (e.from == from && e.step == step) {
            to = e.to;
            return true;
        }
    return false;
}

// state_ is written before the callback runs, so a listener that calls state() already sees the
// new state. The SumitClick edge from ServerSelection to itself would not trigger the callback,
// because from equals to.
void AppMain::enter(State to) {
    const State from = state_;
    state_ = to;
    if (from != to && stateChanged) stateChanged(from, to);
}

void AppMain::onLauncherEvent(Step step) {
    State to{};
    // This check makes the cases below run only from their proper state. For example, an
    // SdkInitComplete that arrives in LoadingInit finds no edge and returns before sdkReady could
    // run a second time.
    if (!next(state_, step, to)) {
        game::utils::Log::print(u"AppMain", u"ignored", rt::String::fromUtf8(stepName(step)), u"in",
                                rt::String::fromUtf8(stateName(state_)));
        return;
    }
    auto analytics = game::utils::GoogleAnalyticsManager::getInstance();
    switch (step) {
        case Step::ChannelComplete:
            // The state has to change before startSdk: a channel without a bridge posts
            // "SDK_INIT_COMPLETE" from inside that call, and the step would be refused if the
            // state were still ReadingChannel.
            enter(to);
            startSdk();
            break;
        case Step::SdkInitComplete:
            sdkListeners_.clear();
            // Without this the ready timeout would stay armed for a bridge that has already
            // answered. Zero marks that no timeout is pending.
            timers_.cancel(sdkTimeout_);
            sdkTimeout_ = 0;
            enter(to);
            sdkReady();
            break;
        case Step::InitLoadComplete:
            enter(to);
            doNext();
            break;
        case Step::PlayComplete:
            analytics->getServerListComplete();
            enter(to);
            showServerSelection();
            {
                const auto& facebook = ::app::FacebookManager::getInstance();
                facebook->start(rt::Stage::getInstance());
                facebookListeners_.clear();
                // A Facebook login reports the same step as the launcher's own login, so both lead
                // to the version check. Whichever completes first moves the state on, and the
                // other is then refused by the table.
                facebookListeners_.add(*facebook, ::app::FacebookManager::LOGIN_COMPLETE,
                                       [this](rt::Event&) { onLauncherEvent(Step::LoginComplete); });
            }
            break;
        case Step::SumitClick: {
            auto login = AppLoginManager::getInstance();
            // A second submit during a running login is dropped here, before the analytics call,
            // the sumitClicked callback and a second startLogin.
            if (login->running()) {
                game::utils::Log::print(u"AppMain", u"ignored sumitClick: a login is under way");
                break;
            }
            analytics->requestPassport();
            if (sumitClicked) sumitClicked();
            // An earlier attempt that did not complete leaves its listener behind. Clearing it
            // keeps one completion from being reported twice after a repeated submit.
            loginListeners_.clear();
            loginListeners_.add(*login, AppLoginManager::LOGIN_COMPLETE, [this](rt::Event&) {
                loginListeners_.clear();
                onLauncherEvent(Step::LoginComplete);
            });
            login->startLogin(rt::Stage::getInstance());
            break;
        }
        case Step::LoginComplete:
            analytics->loginComplete();
            post(u"AppDebug", rt::Value(u"logined"));
            AppConfig::setForcedSwitch(false);
            enter(to);
            // Dropping the panel's listener stops further submits from reaching onLauncherEvent
            // once the login is done.
            panelListeners_.clear();
            // The panel can be null here, because a Facebook login may complete after the panel
            // failed to be built.
            if (_appSelectSevicePanel) _appSelectSevicePanel->hideSelectPanel();
            updateListeners_.clear();
            // The listener is attached before startUpdate, so a check that finishes within that
            // call is still heard. The file check below follows the same order.
            updateListeners_.add(*AppUpdateManager::getInstance(), AppUpdateManager::UPDATE_COMPLETE, [this](rt::Event&) {
                updateListeners_.clear();
                onLauncherEvent(Step::UpdateComplete);
            });
            AppUpdateManager::getInstance()->startUpdate(rt::Stage::getInstance());
            break;
        case Step::UpdateComplete: {
            enter(to);
            const auto& check = AppFileCheckManager::getInstance();
            checkListeners_.clear();
            checkListeners_.add(*check, AppFileCheckManager::CHECK_COMPLETE, [this](rt::Event&) {
                checkListeners_.clear();
                onLauncherEvent(Step::CheckComplete);
            });
            check->startCheck(rt::Stage::getInstance());
            break;
        }
        case Step::CheckComplete:
            checkListeners_.clear();
            // exists() is asked first so that getInstance() does not create a loader panel just to
            // cancel it.
            if (AppLoaderPanelManager::exists()) AppLoaderPanelManager::getInstance()->cancel();
            enter(to);
            if (_appSelectSevicePanel && _appSelectSevicePanel->parent())
                _appSelectSevicePanel->parent()->removeChild(_appSelectSevicePanel);
            _main = rt::make<::Main>();
            _main->setName(u"Main");
            // The listener and the BootLoader state must both be in place before addChild. When
            // the launcher is on the stage, adding the child raises ADDED_TO_STAGE during the
            // call, and the step is accepted only from BootLoader. When the launcher is off the
            // stage, the event comes later, with the launcher's own addition.
            listeners_.on(*_main, rt::Event::ADDED_TO_STAGE, this, &AppMain::onMainAdded);
            addChild(_main);
            break;
        case Step::AddedToStage:
            // Main could be added to the stage again later; removing the listener keeps that from
            // reporting the step once more.
            listeners_.off(*_main, rt::Event::ADDED_TO_STAGE, this, &AppMain::onMainAdded);
            enter(to);
            _main->startGame();
            ClickManager::getInstance()->addChild(self<AppMain>());
            break;
    }
}

// ---- construction --------------------------------------------------------------------------

AppMain::AppMain() {
    setName(u"appMain");
    const auto& stage = rt::Stage::getInstance();
    stage->setStageFocusRect(false);
    stage->setAlign(u"TL");
    stage->setScaleMode(u"noScale");
    stage->setFrameRate(20);
    // Stage listeners are tied to these two events rather than to the constructor, since the
    // sprite is not on the display list yet while it is being built.
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &AppMain::onAddedToStage);
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &AppMain::onRemovedFromStage);
    // The read is deferred by a zero-delay timer, so whoever creates the launcher can still set
    // stateChanged and sumitClicked before the first step arrives.
    loadChannelFile();
    mainState().appStage = stage.shared();
}

AppMain::~AppMain() {
    // A download of the file check goes with the launcher.
    if (state_ == State::FileCheck && AppLoaderPanelManager::exists()) AppLoaderPanelManager::getInstance()->cancel();
    // The bridge, the loader, the overlay and the alert need explicit clean-up. The text field in
    // particular is a child of the stage, not of this sprite, so it would otherwise stay visible
    // after the launcher is gone.
    if (bridge_) bridge_->dispose();
    if (loader_) loader_->close();
    if (_textfield && _textfield->parent()) _textfield->parent()->removeChild(_textfield);
    if (_alert) _alert->close();
}

rt::Ref<rt::Stage> AppMain::appStage() { return rt::Ref<rt::Stage>(mainState().appStage.lock()); }

void AppMain::later(double ms, std::function<void()> fn) { timers_.after(ms, this, std::move(fn)); }

void AppMain::post(const rt::String& type, const rt::Value& data) { postOnAppMain(type, data); }

// Reinstalls the stage listeners each time the sprite comes onto the stage, as the counterpart of
// onRemovedFromStage, which drops them.
void AppMain::onAddedToStage(rt::Event& e) {
    if (e.target() != this) return;
    listenOnStage();
}

void AppMain::onMainAdded(rt::Event& e) {
    if (e.target() != _main.get()) return;
    onLauncherEvent(Step::AddedToStage);
}

void AppMain::onRemovedFromStage(rt::Event& e) {
    if (e.target() != this) return;
    stageListeners_.clear();
}

void AppMain::listenOnStage() {
    // Starting from an empty set keeps handlers from doubling when the sprite is added again. The
    // debug tap is restored only while the overlay is still collecting and hidden; once shown or
    // removed, it has nothing left to do.
    stageListeners_.clear();
    const auto& stage = rt::Stage::getInstance();
    stageListeners_.on(*stage, rt::Event::RESIZE, this, &AppMain::onStageResize);
    if (debugCollecting_ && _textfield && !_textfield->visible())
        stageListeners_.on(*stage, rt::MouseEvent::CLICK, this, &AppMain::onStageDebugClick);
}

void AppMain::onStageResize(rt::Event&) { onResizeApp(); }

// Logs the message and shows it in one alert object that is created on first use and reused for
// later failures. state_ is not touched, so the retried step still matches its edge in the table.
// The message is copied into the second callback, which stores it for failure().
void AppMain::deadEnd(const rt::String& message, std::function<void()> retry) {
    game::utils::Log::print(u"AppMain", message);
    if (!_alert) _alert = rt::make<AppLauncherAlert>();
    _alert->showDeadEnd(message, std::move(retry), [this, message] { failure_ = message; });
}

// ---- channel file --------------------------------------------------------------------------

void AppMain::loadChannelFile() {
    later(0, [this] {
        rt::String text;
        try {
            auto file = rt::File::applicationDirectory()->resolvePath(CHANNEL_FILE);
            auto stream = rt::make<rt::FileStream>();
            stream->open(file, rt::FileMode::READ);
            // A channel id is a short word: a larger file is not a channel file.
            if (stream->bytesAvailable() > MAX_CHANNEL_FILE_BYTES)
                throw rt::Error(u"it is larger than " + rt::numberToString(MAX_CHANNEL_FILE_BYTES) + u" bytes");
            text = stream->readUTFBytes(stream->bytesAvailable());
            stream->close();
        } catch (const std::exception& e) {
            deadEnd(u"The channel file \"asfuid\" cannot be read: " + errorText(e), [this] { loadChannelFile(); });
            return;
        }
        // This stands outside the try block so that an exception from the following steps is not
        // reported as an unreadable channel file.
        channelFileLoaded(text);
    });
}

void AppMain::channelFileLoaded(const rt::String& text) {
    // Trimming removes surrounding white space, such as a line break at the end of the file, which
    // would otherwise become part of the id used to look up the channel profile.
    CommonNew::FUID() = com::norrik::utils::MyStringUtils::getInstance()->trim(text);
    AppConfig::setAppLanguage(u"");
    onLauncherEvent(Step::ChannelComplete);
}

// ---- platform SDK --------------------------------------------------------------------------

void AppMain::startSdk() {
    // Also runs as the retry of a failed start, so it first drops the listener and the bridge of
    // the previous attempt. The new listener is attached before anything can report ready.
    sdkListeners_.clear();
    sdkListeners_.on(*channel(), u"SDK_INIT_COMPLETE", this, &AppMain::onSdkInitComplete);
    const ChannelProfile& profile = ChannelProfile::of(CommonNew::FUID());
    const rt::String bridgeName = ChannelProfile::bridgeName(profile.bridge);
    if (bridge_) bridge_->dispose();
    bridge_ = nullptr;
    if (profile.bridge != BridgeKind::None)
        bridge_ = rt::ExtensionContext::createExtensionContext(ChannelProfile::bridgeExtensionId(profile.bridge), u"");
    if (profile.bridge == BridgeKind::None) {
        // No bridge for the channel: ready at once.
        post(u"SDK_INIT_COMPLETE", rt::null);
        return;
    }
    // A bridge that never reports ready ends in the alert.
    sdkTimeout_ = timers_.after(
        SDK_TIMEOUT_MS, this, [this, bridgeName] {
            sdkTimeout_ = 0;
            if (state_ != State::WaitingSdk) return;
            // After a timeout, a late ready event is no longer heard; the launcher goes on only
            // when Retry subscribes again with a new bridge.
            sdkListeners_.clear();
            if (bridge_) bridge_->dispose();
            bridge_ = nullptr;
            deadEnd(u"The platform SDK (" + bridgeName + u") of the channel \"" + CommonNew::FUID() +
                        u"\" did not get ready within 30 seconds.",
                    [this] { startSdk(); });
        });
    auto start = [this, bridgeName, kind = profile.bridge] {
        // A delayed start may come due after the launcher has left WaitingSdk, and the bridge must
        // not be started then.
        if (state_ != State::WaitingSdk) return;
        try {
            // A launcher-level stand-in of the bridge where one is registered, else the
            // channel's own bridge (src/app), which reports SDK_INIT_COMPLETE itself.
            if (bridge_) bridge_->call(u"initSDK");
            else ::app::startChannelBridge(kind);
        } catch (const std::exception& e) {
            // If the call reported ready before it threw, the state has already moved on, and
            // showing a start failure would contradict that; the exception is dropped.
            if (state_ != State::WaitingSdk) return;
            timers_.cancel(sdkTimeout_);
            sdkTimeout_ = 0;
            sdkListeners_.clear();
            deadEnd(u"The platform SDK (" + bridgeName + u") cannot start: " + errorText(e), [this] { startSdk(); });
        }
    };
    if (profile.bridgeDelayMs() > 0) later(profile.bridgeDelayMs(), start);
    else start();
}

void AppMain::onSdkInitComplete(rt::Event&) { onLauncherEvent(Step::SdkInitComplete); }

void AppMain::sdkReady() {
    // The order matters. initConfig creates the loader context that loadLibrary passes on, and
    // setAppScale sets the scale that addDebug applies to the overlay and the one that
    // initLoadingLoaded applies to the movie.
    initConfig();
    setAppScale();
    addDebug();
    loadLibrary();
}

// ---- initial configuration and scale -------------------------------------------------------

double AppMain::canvasWidth() const {
    const auto& stage = rt::Stage::getInstance();
    // The longer side counts as the width whatever the current orientation: a screen reported as
    // 1080 x 1920 gives a canvas 1920 wide and 1080 high.
    return std::max(stage->fullScreenWidth(), stage->fullScreenHeight());
}

double AppMain::canvasHeight() const {
    const auto& stage = rt::Stage::getInstance();
    return std::min(stage->fullScreenWidth(), stage->fullScreenHeight());
}

void AppMain::initConfig() {
    AppConfig::isApp() = true;
    if (AppConfig::system() == AppConfig::ANDROID) {
        try {
            auto toolkit = rt::ExtensionContext::createExtensionContext(kDeviceToolkit, u"");
            if (!toolkit) throw rt::Error(u"the device toolkit extension is not available");
            // The toolkit is asked for the path of a file named "test.apk", and those 8 characters
            // are then cut off to leave the folder with its trailing separator. A path of 20
            // characters keeps its first 12; the max keeps a path shorter than 8 from giving a
            // negative end.
            rt::String path = rt::toString(toolkit->call(u"getAvailableFilesFolder", rt::Value(u"test.apk")));
            AppConfig::localDir() = path.substring(0, std::max(0.0, double(path.length()) - 8));
        } catch (const std::exception&) {
            AppConfig::isLocalTest() = true;
            AppConfig::localDir() = u"D:/bin-debug1/";
        }
    } else if (AppConfig::system() != AppConfig::IOS) {
        // A desktop keeps the files of the file check in its storage folder.
        AppConfig::localDir() = rt::File::applicationStorageDirectory()->resolvePath(LOCAL_FOLDER)->nativePath() + u"/";
    }
    game::utils::Log::print(u"AppMain", u"AppConfig.localDir", AppConfig::localDir());
    // Loading into the current application domain makes the classes of a loaded movie available
    // there, which is where initLoadingLoaded looks up "MCLoading".
    auto context = rt::make<rt::LoaderContext>(false, rt::ApplicationDomain::currentDomain(), rt::null);
    context->allowCodeImport = true;
    AppConfig::context() = context;
    com::norrik::utils::MyImageLoader::isAir = true;
    onResizeApp();
    game::components::ToolTip::SHOW_DELAY() = 2;

    AppConfig::APP_CHAT_TEXT_SIZE() = 20;
    AppConfig::APP_CHAT_TEXT_HEIGHT() = 35;
    AppConfig::APP_CHAT_TEXT_LINE_HEIGHT() = 27;
    AppConfig::APP_BODY_X() = 49;
    AppConfig::APP_CHANNEL_Y() = 5;
    AppConfig::APP_NAME_Y() = 5;
    AppConfig::APP_BODY_Y2() = 6;
    AppConfig::APP_CHAT_MAX_WIDTH() = 1280;

    // For a 1920 x 1080 canvas the usable width is capped at 1280, giving a chat scale of 1920 /
    // 1280 = 1.5, and the usable height is first capped at 800. The big scale is 0.95 x min(1.5,
    // 1080 / 800 = 1.35) = 1.2825, and the usable height then becomes 1080 / 1.2825, cut to 842.
    // At 1280 x 720 both scales stay 1 and the height stays 720.
    const double W = canvasWidth(), H = canvasHeight();
    AppConfig::APP_CHAT_USE_WIDTH() = rt::toUint32(std::min(std::max(W, H), double(AppConfig::APP_CHAT_MAX_WIDTH())));
    AppConfig::APP_CHAT_SCALE() = std::max(1.0, W / AppConfig::APP_CHAT_USE_WIDTH());
    AppConfig::APP_CHAT_MAX_HEIGHT() = 800;
    AppConfig::APP_CHAT_USE_HEIGHT() = rt::toUint32(std::min(std::min(W, H), double(AppConfig::APP_CHAT_MAX_HEIGHT())));
    const double B =
        std::max(1.0, 0.95 * std::min(std::max(1.0, AppConfig::APP_CHAT_SCALE()), H / AppConfig::APP_CHAT_USE_HEIGHT()));
    AppConfig::APP_CHAT_BIG_SCALE() = B;
    // Replaces the capped height from above, which served only to derive B. Moving this line
    // before the calculation of B would change the scale.
    AppConfig::APP_CHAT_USE_HEIGHT() = rt::toUint32(H / B);
}

void AppMain::onResizeApp() {
    // The canvas is redrawn only on the stage. The old fill is cleared first so that fills do not
    // pile up on each resize, and the scroll rectangle clips children to the canvas.
    if (!stage()) return;
    const double L = canvasWidth(), S = canvasHeight();
    auto& g = graphicsRef();
    g.clear();
    g.beginFill(0x000000, 1);
    g.drawRect(0, 0, L, S);
    g.endFill();
    setScrollRect(rt::make<rt::Rectangle>(0, 0, L, S));
}

void AppMain::setAppScale() {
    const double W = canvasWidth(), H = canvasHeight();
    AppConfig::APP_STAGE_WIDTH() = W;
    AppConfig::APP_STAGE_HEIGHT() = H;
    // The larger of the two ratios to 1280 x 800 wins: 1920 x 1080 gives max(1.5, 1.35) = 1.5. A
    // canvas within both limits leaves APP_GOLBA_SCALE and is_hd as they were.
    if (W > 1280 || H > 800) {
        AppConfig::APP_GOLBA_SCALE() = std::max({W / 1280, H / 800, 1.0});
        game::utils::Log::print(u"AppMain", u"AppConfig.APP_GOLBA_SCALE", AppConfig::APP_GOLBA_SCALE());
        if (AppConfig::APP_GOLBA_SCALE() > 1) AppConfig::is_hd() = true;
    }
    // One side over its limit is enough to get here, that is, a width over 1000 or a height over
    // 600. The smaller ratio is then used so that the movie fits both ways. At 1920 x 1080 the
    // ratios before rounding are 1.92 and 1.8; at 1200 x 500 they are 1.2 and about 0.83, so the
    // result can fall below 1.
    if (0.8 * W > 800 || 0.8 * H > 480) {
        using com::norrik::utils::MyNumber;
        AppConfig::APP_LOADING_SCALE() =
            std::min(MyNumber::RoundNum(0.8 * W / 800, 1), MyNumber::RoundNum(0.8 * H / 480, 1));
        game::utils::Log::print(u"AppMain", u"AppConfig.APP_LOADING_SCALE", AppConfig::APP_LOADING_SCALE());
    }
    AppConfig::setHardType(rt::Stage::getInstance());
    AppConfig::initSystemUIScaleHandler();
}

// ---- debug overlay and device information --------------------------------------------------

void AppMain::addDebug() {
    const auto& stage = rt::Stage::getInstance();
    _textfield = rt::make<rt::TextField>();
    _textfield->setName(u"textfield");
    _textfield->setX(20);
    _textfield->setY(20);
    _textfield->setWidth(stage->stageWidth() - 20);
    _textfield->setHeight(stage->stageHeight() - 20);
    _textfield->setSelectable(false);
    _textfield->setMouseEnabled(false);
    _textfield->setTextColor(0xFF0000);
    _textfield->setAutoSize(u"left");
    _textfield->setScaleX(AppConfig::APP_GOLBA_SCALE());
    _textfield->setScaleY(AppConfig::APP_GOLBA_SCALE());
    _textfield->setCacheAsBitmap(true);

    debugListeners_.clear();
    debugListeners_.on(*channel(), u"AppDebug", this, &AppMain::onAppDebug);
    debugListeners_.on(*channel(), u"RemoveDebug", this, &AppMain::removeDebug);
    // Must be set before the first post below, because onAppDebug discards lines while it is
    // false.
    debugCollecting_ = true;
    stage->addChild(_textfield);
    _textfield->setVisible(false);
    // listenOnStage ran before the text field existed and so skipped the debug tap. Off the stage
    // nothing is attached here, and listenOnStage does it when the sprite is added.
    if (this->stage()) stageListeners_.on(*stage, rt::MouseEvent::CLICK, this, &AppMain::onStageDebugClick);

    auto descriptor = rt::NativeApplication::getInstance()->applicationDescriptor();
    AppConfig::APP_INSIDE_VERSION_NUMBER() = descriptorText(descriptor, {u"versionNumber"});
    AppConfig::requestedDisplayResolution() = descriptorText(descriptor, {u"iPhone", u"requestedDisplayResolution"});

    if (AppConfig::system() == AppConfig::ANDROID) {
        try {
            auto toolkit = rt::ExtensionContext::createExtensionContext(kDeviceToolkit, u"");
            if (!toolkit) throw rt::Error(u"the device toolkit extension is not available");
            AppConfig::ANDROID_MODEL() = rt::toString(toolkit->call(u"getModel"));
            const double memory = rt::toNumber(toolkit->call(u"getTotalMemory"));
            // Both figures are scaled and rounded down: a reading of 2000000000 becomes "2000M",
            // and a frequency reading of 1536000 becomes 1500.
            AppConfig::ANDROID_MEMORY() = rt::toString(rt::Value(std::floor(memory / 1000 / 1000))) + u"M";
            const double freq = rt::toNumber(toolkit->call(u"getCurrentCpuFrequency"));
            AppConfig::CPU_FREQ() = rt::toString(rt::Value(std::floor(freq / 1024)));
        } catch (const std::exception& e) {
            // The error's name takes the place of the model. Values not yet read when the
            // exception came keep what they held before.
            AppConfig::ANDROID_MODEL() = errorName(e);
        }
    }

    try {
        // The publisher's iOS passport extension gives the id on "appleTw"; no such extension
        // exists on this platform, so every channel asks the device-id extension.
        AppConfig::DEVICE_ID() = ::app::AirDeviceId::getInstance()->getDeviceId();
    } catch (const std::exception& e) {
        post(u"AppDebug", rt::Value(u"getDeviceId error:" + errorText(e)));
        // The launcher carries on without a device id; the reason is kept as a debug line.
        AppConfig::DEVICE_ID() = u"";
    }

    const rt::String summary = CommonNew::FUID() + u"|" + AppConfig::APP_INSIDE_VERSION_NUMBER() + u"|" +
                               CLIENT_VERSION_TEXT + (_isShowDebug ? u"true" : u"false") + u"|" + AppConfig::os() +
                               u"|" + AppConfig::ANDROID_MEMORY() + u"|" + AppConfig::CPU_FREQ() + u"|" +
                               AppConfig::DEVICE_ID();
    post(u"AppDebug", rt::Value(summary));
}

void AppMain::onAppDebug(rt::Event& e) {
    if (!debugCollecting_ || !_textfield) return;
    const auto& stage = rt::Stage::getInstance();
    // Adding a child that is already there moves it to the front, so the overlay stays above
    // whatever was put on the stage since the last line.
    stage->addChild(_textfield);
    auto* event = dynamic_cast<MvcEvent*>(&e);
    // An event that is not an MvcEvent carries no data and is recorded as the line "null".
    lines_.push_back(event ? rt::toString(event->data) : rt::String(u"null"));
    // The 1001st line pushes out the first, and the whole text is rebuilt from the remaining 1000,
    // since appending alone could not drop the oldest line. Below the limit the cheaper append is
    // enough.
    if (lines_.size() > DEBUG_LINES) {
        lines_.pop_front();
        rt::String text;
        for (const auto& line : lines_) text += line + u"\n";
        _textfield->setText(text);
    } else {
        _textfield->appendText(lines_.back() + u"\n");
    }
}

void AppMain::onStageDebugClick(rt::MouseEvent& e) {
    // Both stage coordinates must be strictly below 100, so a tap at 99, 99 counts and one at 100,
    // 50 does not. The first hit removes this listener, and further taps do not hide the overlay
    // again.
    if (!(e.stageX < 100 && e.stageY < 100)) return;
    stageListeners_.off(*rt::Stage::getInstance(), rt::MouseEvent::CLICK, this, &AppMain::onStageDebugClick);
    if (_textfield) _textfield->setVisible(true);
}

void AppMain::removeDebug(rt::Event&) {
    stageListeners_.off(*rt::Stage::getInstance(), rt::MouseEvent::CLICK, this, &AppMain::onStageDebugClick);
    debugListeners_.off(*channel(), u"AppDebug", this, &AppMain::onAppDebug);
    // Also keeps listenOnStage from attaching the tap again later. The collected lines are not
    // erased and remain readable through debugLines().
    debugCollecting_ = false;
    if (_textfield && _textfield->parent()) _textfield->parent()->removeChild(_textfield);
}

// ---- the launcher's library and the initial loading movie ----------------------------------

void AppMain::loadMovie(const rt::String& url, const rt::String& what, void (AppMain::*loaded)(),
                        void (AppMain::*retry)()) {
    // Shared by both launcher movies: the caller gives one method to run on success and one to run
    // on Retry. The single loader and listener set are replaced on each call, so only one load is
    // tracked at a time.
    loaderListeners_.clear();
    loader_ = rt::make<rt::Loader>();
    auto info = loader_->contentLoaderInfo();
    loaderListeners_.add(*info, rt::Event::COMPLETE, [this, loaded](rt::Event&) {
        // The listeners must go before `loaded` runs, because loadInitLoading, called that way,
        // starts the next load and puts its own listeners into the same set. Clearing afterwards
        // would remove those.
        loaderListeners_.clear();
        (this->*loaded)();
    });
    loaderListeners_.add(*info, rt::IOErrorEvent::IO_ERROR, [this, what, retry](rt::Event& e) {
        loaderListeners_.clear();
        auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
        deadEnd(what + u" cannot be loaded: " + (err ? err->text : rt::String(u"")), [this, retry] { (this->*retry)(); });
    });
    loader_->load(rt::make<rt::URLRequest>(url), AppConfig::context());
}

void AppMain::loadLibrary() {
    loadMovie(LIBRARY_URL, u"The launcher library \"AppMain.swf\"", &AppMain::loadInitLoading, &AppMain::loadLibrary);
}

void AppMain::loadInitLoading() {
    loadMovie(INIT_LOADING_URL, u"The initial loading movie \"InitLoading.swf\"", &AppMain::initLoadingLoaded,
              &AppMain::loadInitLoading);
}

void AppMain::initLoadingLoaded() {
    rt::Ref<rt::DisplayObject> movie;
    try {
        const rt::ClassInfo& cls = rt::ApplicationDomain::currentDomain()->getDefinition(u"MCLoading");
        movie = rt::as<rt::DisplayObject>(cls.create());
        if (!movie) throw rt::Error(u"\"MCLoading\" is not a display object");
    } catch (const std::exception& e) {
        // Retry loads the movie file again rather than just repeating the class lookup.
        deadEnd(u"The initial loading movie \"InitLoading.swf\" has no \"MCLoading\": " + errorText(e),
                [this] { loadInitLoading(); });
        return;
    }
    // Removes the container of an earlier run, so that two loading movies do not end up on the
    // display list.
    if (_initMC && _initMC->parent()) _initMC->parent()->removeChild(_initMC);
    _initMC = rt::make<rt::Sprite>();
    _initMC->setName(u"initMc");
    auto blocker = rt::make<game::components::ModalTransparency>();
    blocker->setAlpha(0.01);
    movie->setScaleX(AppConfig::APP_LOADING_SCALE());
    movie->setScaleY(AppConfig::APP_LOADING_SCALE());
    // This places the movie's own origin at the centre of the canvas; its size is not taken into
    // account.
    movie->setX(canvasWidth() / 2);
    movie->setY(canvasHeight() / 2);
    _initMC->addChild(movie);
    // Added after the movie so that it lies above it; with an alpha of 0.01 it hardly shows.
    _initMC->addChild(blocker);
    addChild(_initMC);
    _initMC->setVisible(false);
    // Attached before the step is reported, so that work started by doNext can already show or
    // hide the movie.
    listeners_.on(*channel(), u"INIT_LOAD_SHOW_OR_HIDE", this, &AppMain::onInitLoadShowOrHide);
    onLauncherEvent(Step::InitLoadComplete);
}

void AppMain::onInitLoadShowOrHide(rt::Event& e) {
    if (!_initMC) return;
    // Adding it again brings the loading movie in front of children added since, such as the
    // server selection panel. An event without MvcEvent data hides it.
    addChild(_initMC);
    auto* event = dynamic_cast<MvcEvent*>(&e);
    _initMC->setVisible(event && rt::toBoolean(event->data));
}

// ---- services and the enter movie ----------------------------------------------------------

void AppMain::doNext() {
    ::app::ReadFileManager::getInstance();
    ::app::WriteFileManager::getInstance();
    // The common native bridge.
    const auto& ane = ::app::AneManager::getInstance();
    if (!AppConfig::isWindows()) ane->startUmeng();
    if (AppConfig::system() == AppConfig::ANDROID) ane->startGA();
    // This platform's answer to the native alert, notification and package requests.
    ::app::LauncherAlertBridge::getInstance();
    AppLanguageIndex::getInstance();
    AppSystemManager::getInstance()->addEventListeners();
    const auto& enterMovie = AppEnterMovieManager::getInstance();
    // The listener is registered under the name "playComplete" so that showServerSelection can
    // remove this lambda by the same key. It is attached before addEnterMovie, so an immediate end
    // is not missed.
    listeners_.add(*enterMovie, AppEnterMovieManager::PLAY_COMPLETE, this, u"playComplete",
                   [this](rt::Event&) { onLauncherEvent(Step::PlayComplete); });
    enterMovie->addEnterMovie(self<AppMain>());
}

// ---- server selection ----------------------------------------------------------------------

void AppMain::showServerSelection() {
    // Both the step after the enter movie and the retry below run this method, with the state
    // already at ServerSelection, so a retry needs no new step.
    listeners_.remove(*AppEnterMovieManager::getInstance(), AppEnterMovieManager::PLAY_COMPLETE, this, u"playComplete");
    ClickManager::getInstance()->addClickMc(self<AppMain>());
    try {
        _appSelectSevicePanel = rt::make<AppSelectSevicePanel>();
    } catch (const std::exception& e) {
        deadEnd(u"The server selection cannot be shown: " + errorText(e), [this] { showServerSelection(); });
        return;
    }
    addChild(_appSelectSevicePanel);
    // Replaces listeners left from an earlier panel. This one stays attached across submits, so
    // the player can try again after a login that did not complete.
    panelListeners_.clear();
    panelListeners_.add(*_appSelectSevicePanel, AppSelectSevicePanel::SUMIT_CLICK,
                        [this](rt::Event&) { onLauncherEvent(Step::SumitClick); });
}

}  // namespace game::app
