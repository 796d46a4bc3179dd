/*
 * Boots the client by walking a chain of loads: a step queues its items, names itself as the retry
 * and passes the member function to run once the queue is done. watchQueue keeps the retry in
 * retry_, queued_ holds the wording for a failure message, and load carries control to the next
 * step. A failed item reaches onResError, which combines the two and hands them to deadEnd.
 * Deferred callbacks carry a weak_ptr to alive_ and do nothing once it has expired. startGame has
 * to run after onAdd has made the root container, and its first onResize supplies the sizes used
 * for placement.
 */
#include "Main.h"

#include "GameMain.h"
#include "game/app/AppLauncherAlert.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/Resource.h"
#include "game/common/Version.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/events/core/LoadResEvent.h"
#include "game/ui/main/Loading.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "rt/ApplicationDomain.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Graphics.h"
#include "rt/Loader.h"
#include "rt/LoaderContext.h"
#include "rt/LoaderInfo.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "rt/URLRequest.h"
#include "rt/XML.h"

RT_DEFINE_CLASS(Main, "Main") { c.constructible(); }

using game::common::AppConfig;
using game::common::CommonNew;
using game::common::Constants;
using game::common::Version;
using game::events::core::LoadResEvent;
using game::utils::Log;
using game::utils::StringUtil;

namespace {

constexpr const char16_t* kConfig = u"config";
constexpr const char16_t* kResConfig = u"resConfig";
constexpr const char16_t* kLanguage = u"language";
constexpr const char16_t* kLoading = u"loading";
constexpr const char16_t* kLogo = u"logo";
constexpr const char16_t* kUIConfig = u"UIConfig";

bool always() { return true; }
bool onQQ() { return CommonNew::is_QQ(); }
bool inApp() { return AppConfig::isApp(); }

rt::String lang(const char16_t* id) { return CommonNew::config()->getLanguage(id); }

}  // namespace

// The order of the rows is the order in which loadGame queues them. The third column is a function
// rather than a bool, so the platform is asked when loadGame runs and not when the table is first
// built.
const std::vector<Main::Library>& Main::LIBRARIES() {
    static const std::vector<Library> table = {
        {u"qqView", u"0020507", &onQQ},        {u"appView", u"", &inApp},           {u"ui", u"0020501", &always},
        {u"mainUI", u"0020502", &always},      {u"mainUI1", u"0020506", &always},   {u"LanguageImage", u"0020153", &always},
        {u"LanguageFont", u"0020167", &always}, {u"gameUIView", u"0020503", &always}, {u"gameMain", u"0020505", &always},
        {u"gameUI", u"0020504", &always},
    };
    return table;
}

bool Main::zipForm() {
    return CommonNew::configType() == rt::String(Constants::RES_TYPE_ZIP) && !AppConfig::isApp();
}

Main::Main() {
    setName(u"Main");
    parameters = rt::make<rt::DynObject>();
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &Main::onAdd);
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &Main::onRemoved);
}

Main::~Main() {
    if (_timeOut) rt::clearTimeout(_timeOut);
    if (_loader1) _loader1->close();
    if (_loader2) _loader2->close();
    if (_alert) _alert->close();
}

void Main::step(const char* name) {
    Log::print(u"Main", rt::String::fromUtf8(name));
    if (onStep) onStep(name);
}

void Main::onAdd(rt::Event& e) {
    // Only this object's own arrival counts; an event whose target is another object is ignored.
    if (e.target() != this) return;
    // Taken off at once, so that putting the loader on the stage again does not create a second
    // root container.
    listeners_.off(*this, rt::Event::ADDED_TO_STAGE, this, &Main::onAdd);
    CommonNew::mainMc() = rt::make<rt::Sprite>();
    CommonNew::mainMc()->setName(u"mainMc");
    addChild(CommonNew::mainMc());
    if (!AppConfig::isApp()) startGame();
}

void Main::onRemoved(rt::Event& e) {
    if (e.target() != this) return;
    stageListeners_.clear();
}

void Main::startGame() {
    const auto& stage = rt::Stage::getInstance();
    stage->setStageFocusRect(false);
    stage->setAlign(u"TL");
    stage->setScaleMode(u"noScale");
    stage->setFrameRate(30);
    if (!AppConfig::isApp()) {
        // The runtime has no context menu; the code loads into the one application domain.
        AppConfig::context() = rt::make<rt::LoaderContext>(true, rt::ApplicationDomain::currentDomain());
    }
    // Start parameters: the root loader's (empty in the app build).
    Version::initData() = parameters ? parameters : rt::make<rt::DynObject>();
    auto& data = Version::initData();
    // Defaults fill in missing keys only, so a value that came with the start parameters is kept.
    // Later steps read "resurl" without checking that it exists.
    if (!data->hasOwn(u"resurl")) data->set(u"resurl", rt::String(u""));
    if (!data->hasOwn(u"is_qq")) data->set(u"is_qq", false);
    Log::print(u"Main", u"is_qq", rt::toString(data->get(u"is_qq")));
    const rt::Value isQQ = data->get(u"is_qq");
    // Only the string "true" turns the flag on. The default written above is the boolean false,
    // which fails the isString test and leaves it off.
    CommonNew::setIs_QQ(isQQ.isString() && isQQ.asString() == u"true");

    // Cleared first, so a second call of startGame does not leave two resize listeners on the
    // stage.
    stageListeners_.clear();
    stageListeners_.on(*stage, rt::Event::RESIZE, this, &Main::onResize);
    // Runs the resize handler once by hand, since the steps below place their clips by the game
    // area it computes and no real resize may have happened yet.
    auto resize = rt::make<rt::Event>(rt::Event::RESIZE);
    onResize(*resize);
    step("bootLoader");
    if (AppConfig::isApp())
        preLoaderStart();
    else
        startLoad();
}

// ---- the web build's start ---------------------------------------------------------------------

void Main::startLoad() {
    // Used as a plain prefix with no separator added: "res/" gives
    // "res/assets/swf/InitLoading.swf?version=1".
    const rt::String resurl = rt::toString(Version::initData()->get(u"resurl"));
    _loader1 = rt::make<rt::Loader>();
    _loader1->setName(u"InitLoading");
    // The two loads run independently and may finish in either order. This one's completion goes
    // on to preLoaderStart; the other only adds a picture to the root container.
    loaderListeners_.on(*_loader1->contentLoaderInfo(), rt::Event::COMPLETE, this, &Main::loader_complete1);
    _loader1->load(rt::make<rt::URLRequest>(resurl + u"assets/swf/InitLoading.swf?version=1"), AppConfig::context());
    _loader2 = rt::make<rt::Loader>();
    _loader2->setName(u"LoadingGame");
    loaderListeners_.on(*_loader2->contentLoaderInfo(), rt::Event::COMPLETE, this, &Main::loader_complete2);
    _loader2->load(rt::make<rt::URLRequest>(resurl + u"assets/swf/LoadingGame.swf?version=1"), AppConfig::context());
}

void Main::loader_complete1(rt::Event&) {
    loaderListeners_.off(*_loader1->contentLoaderInfo(), rt::Event::COMPLETE, this, &Main::loader_complete1);
    // The spinner is optional: if the class is missing or cannot be created, the error is logged,
    // _initMc stays null and the chain starts without it.
    try {
        _initMc = rt::as<rt::MovieClip>(rt::ApplicationDomain::currentDomain()->getDefinition(u"MCLoading").create());
    } catch (const rt::Error& e) {
        Log::print(u"Main", u"no MCLoading:", e.toString());
    }
    if (_initMc) {
        _initMc->setName(u"initMc");
        _initMc->setX(CommonNew::gameStageWidth() / 2);
        _initMc->setY(CommonNew::gameStageHeight() / 2);
        _initMc->setVisible(false);
        CommonNew::mainMc()->addChild(_initMc);
        // The timer holds a bare this, so it also takes a weak_ptr to alive_. Once the loader is
        // destroyed the pointer has expired and the callback touches nothing.
        std::weak_ptr<int> alive = alive_;
        _timeOut = rt::setTimeout(
            [this, alive] {
                if (!alive.expired()) showInit();
            },
            SPINNER_DELAY_MS);
    }
    preLoaderStart();
}

void Main::showInit() {
    // The id is set back to 0 because 0 means "no timer pending" to removeSpinner and the
    // destructor.
    if (_timeOut) rt::clearTimeout(_timeOut);
    _timeOut = 0;
    if (_initMc) _initMc->setVisible(true);
}

void Main::loader_complete2(rt::Event&) {
    loaderListeners_.off(*_loader2->contentLoaderInfo(), rt::Event::COMPLETE, this, &Main::loader_complete2);
    _loadingGame = _loader2->content();
    if (!_loadingGame) return;
    _loadingGame->setName(u"loadingGame");
    // Centres the 1000 x 600 box in the game area. With an area of 1200 x 700 the clip goes to x =
    // (1200 - 1000) / 2 = 100 and y = (700 - 600) / 2 = 50; an area smaller than the box gives
    // negative offsets.
    _loadingGame->setX((CommonNew::gameStageWidth() - BOX_WIDTH) / 2);
    _loadingGame->setY((CommonNew::gameStageHeight() - BOX_HEIGHT) / 2);
    CommonNew::mainMc()->addChild(_loadingGame);
}

// Can be called repeatedly: it runs when the loading screen arrives and again at the hand-over.
// _initMc keeps its object but has no parent afterwards, which is how onResize knows to leave it
// alone.
void Main::removeSpinner() {
    if (_timeOut) rt::clearTimeout(_timeOut);
    _timeOut = 0;
    if (_initMc && _initMc->parent()) _initMc->parent()->removeChild(_initMc);
}

// ---- dead ends ----------------------------------------------------------------------------------

void Main::watchQueue(void (Main::*retry)()) {
    // Updated on every call, even when the listener is already attached, because the one listener
    // serves the whole chain and must retry the step that is current when the error arrives.
    retry_ = retry;
    if (watching_) return;
    watching_ = true;
    errorListener_.on(*CommonNew::res(), LoadResEvent::ERROR, this, &Main::onResError);
}

void Main::deadEnd(const rt::String& message, void (Main::*retry)()) {
    Log::print(u"Main", message);
    if (!_alert) _alert = rt::make<game::app::AppLauncherAlert>();
    std::weak_ptr<int> alive = alive_;
    // The retry is captured by value, so the button repeats the step that failed even if retry_
    // changes while the alert is open. The same alert object is reused for later dead ends.
    _alert->showDeadEnd(message, [this, alive, retry] {
        if (!alive.expired() && retry) (this->*retry)();
    });
}

void Main::onResError(rt::Event& e) {
    const rt::String name = static_cast<LoadResEvent&>(e).name;
    // Falls back to the bare name in quotes when nothing in queued_ matches.
    rt::String what = u"\"" + name + u"\"";
    // Matches by prefix and does not stop at the first hit, so the last matching entry decides:
    // with "lib" and then "lib2" queued, a failing "lib2" gets the description of "lib2".
    for (const auto& [queuedName, description] : queued_)
        if (name.startsWith(queuedName)) what = description;
    // The layout documents are queued by the configuration under their names.
    if (queued_.empty() && retry_ == &Main::queueLayouts)
        what = u"the layout document " + name + u" \"assets/xml/UIConfigs/" + name + u".xml\"";
    rt::String message = u"The start-up could not load " + what;
    // The reason is added only when the queue is the concrete Resource class and has recorded an
    // error.
    if (auto res = rt::as<game::common::Resource>(CommonNew::res()); res && !res->lastError().isNull())
        message += u": " + res->lastError();
    deadEnd(message, retry_);
}

// ---- the chain ----------------------------------------------------------------------------------

void Main::loadOne(void (Main::*self)(), const rt::String& name, const rt::String& url, const rt::String& type,
                   const rt::String& version, const rt::String& what, void (Main::*then)()) {
    watchQueue(self);
    // Replaces the list of the step before, so a failure is described by the current item alone.
    // For the logo the description reads: the logo "assets/language/{language}/swf/Logo.swf", with
    // the placeholder left as it is.
    queued_ = {{name, what + u" \"" + url + u"\""}};
    CommonNew::res()->addRes(name, url, type, version);
    load(then);
}

void Main::load(void (Main::*then)()) {
    std::weak_ptr<int> alive = alive_;
    CommonNew::res()->load([this, alive, then] {
        if (!alive.expired()) (this->*then)();
    });
}

void Main::preLoaderStart() {
    // These shared slots have to be filled before loadOne, which uses CommonNew::res() straight
    // away to attach the error listener and queue the item.
    CommonNew::config() = game::common::Config::getInstance();
    CommonNew::res() = game::common::Resource::getInstance();
    CommonNew::res2() = game::common::Resource::getInstance2();
    loadOne(&Main::preLoaderStart, kConfig, CommonNew::getRootUrl() + u"asconfig", Constants::RES_TYPE_JSON, Version::random(),
            u"the configuration object", &Main::loadResConfig);
}

void Main::loadResConfig() {
    try {
        CommonNew::initConfig();
    } catch (const rt::Error& e) {
        // Retries from preLoaderStart and not from this method, because a document that does not
        // read has to be fetched again before another attempt to parse it.
        deadEnd(u"The configuration object \"asconfig\" does not read: " + e.toString(), &Main::preLoaderStart);
        return;
    }
    // Done after initConfig, so in the app build these values replace whatever the configuration
    // set. coreVer also becomes the version argument of the loads that follow.
    if (AppConfig::isApp()) {
        CommonNew::coreVer() = u"";
        CommonNew::setIs_QQ(false);
        Version::initData()->set(u"passkey", AppConfig::appUserName());
        CommonNew::service() = AppConfig::appServerURL();
        AppConfig::setAppLanguage(u"");
        Log::print(u"Main", CommonNew::service() + u"=======================================");
    }
    CommonNew::resServer() = rt::toString(Version::initData()->get(u"resurl"));
    step("config");
    loadResConfigQueue();
}

// Kept apart from loadResConfig so that a retry queues only the resource table again, without
// repeating initConfig or reporting the "config" step twice.
void Main::loadResConfigQueue() {
    loadOne(&Main::loadResConfigQueue, kResConfig, u"assets/xml/ResConfig.xml", Constants::RES_TYPE_XML, CommonNew::coreVer(),
            u"the resource table", &Main::loadResConfigComplete);
}

void Main::loadResConfigComplete() {
    CommonNew::config()->initResConfig();
    step("resources");
    loadLanguage();
}

void Main::loadLanguage() {
    // Read once so that address and type agree: the zip form drops the ".xml" ending and is queued
    // as a zip. The answer depends on configType, so initConfig must have run.
    const bool zip = zipForm();
    loadOne(&Main::loadLanguage, kLanguage,
            zip ? u"assets/language/{language}/xml/Language" : u"assets/language/{language}/xml/Language.xml",
            zip ? Constants::RES_TYPE_ZIP : Constants::RES_TYPE_XML, CommonNew::coreVer(), u"the language table",
            &Main::loadLanguageComplete);
}

void Main::loadLanguageComplete() {
    // This step ends with an event instead of the queue's callback. The listener goes on before
    // initLanguage is called, so an event sent from inside that call is heard too.
    listeners_.on(*CommonNew::config(), game::common::Config::INIT_LANGUAGE_COMPLETE, this, &Main::onLanguageComplete);
    CommonNew::config()->initLanguage();
}

void Main::onLanguageComplete(rt::Event&) {
    // Removed before going on, so a later completion event cannot start the rest of the chain a
    // second time.
    listeners_.off(*CommonNew::config(), game::common::Config::INIT_LANGUAGE_COMPLETE, this, &Main::onLanguageComplete);
    step("language");
    loadLoadingMovie();
}

void Main::loadLoadingMovie() {
    loadOne(&Main::loadLoadingMovie, kLoading, u"assets/swf/Loading.swf", Constants::RES_TYPE_CLA, u"1", u"the loading screen",
            &Main::loadLoadingMovieComplete);
}

void Main::loadLoadingMovieComplete() {
    removeSpinner();
    rt::Ref<rt::MovieClip> movie;
    try {
        // A throw leaves movie null, so the check below handles the failure, and its retry loads
        // the file again.
        movie = rt::as<rt::MovieClip>(rt::ApplicationDomain::currentDomain()->getDefinition(u"loading.LoadingMC").create());
    } catch (const rt::Error&) {
    }
    if (!movie) {
        deadEnd(u"The loading screen \"assets/swf/Loading.swf\" has no \"loading.LoadingMC\"", &Main::loadLoadingMovie);
        return;
    }
    movie->setScaleX(AppConfig::APP_LOADING_SCALE());
    movie->setScaleY(AppConfig::APP_LOADING_SCALE());
    // The movie sits at (500, 300), the middle of the 1000 x 600 box, in the loading screen's own
    // coordinates. placeLoadingScreen then moves the whole box within the game area.
    movie->setX(BOX_WIDTH / 2);
    movie->setY(BOX_HEIGHT / 2);
    // A reference to the shared slot, so the assignment below replaces the loading screen for all
    // users of CommonNew::loadBar(). One already there is taken off its parent first, or both
    // would stay on display.
    auto& loadBar = CommonNew::loadBar();
    if (loadBar && loadBar->parent()) loadBar->parent()->removeChild(loadBar);
    loadBar = rt::make<game::ui::main::Loading>(movie);
    // Goes in at the bottom, beneath anything already in the root container such as the web
    // build's loading clip. loadGameComplete brings it to the front later.
    CommonNew::mainMc()->addChildAt(loadBar, 0);
    loadBar->setName(u"_loadBar");
    // The screen does not follow the queue yet: progressHandler writes its text during the
    // layouts, and loadXMLComplete switches following on for the libraries.
    loadBar->addListenerToRes(false);
    loadBar->setVisible(true);
    placeLoadingScreen();
    step("loadingMovie");
    loadLogo();
}

void Main::loadLogo() {
    loadOne(&Main::loadLogo, kLogo, u"assets/language/{language}/swf/Logo.swf", Constants::RES_TYPE_CLA, u"1", u"the logo",
            &Main::loadingLogoComplete);
}

void Main::loadingLogoComplete() {
    const auto& loadBar = CommonNew::loadBar();
    if (_logo && _logo->parent()) _logo->parent()->removeChild(_logo);
    // A logo that cannot be created is only logged, whereas a logo file that fails to load is a
    // dead end through loadOne.
    try {
        _logo = rt::as<rt::DisplayObject>(rt::ApplicationDomain::currentDomain()->getDefinition(u"wyb.zanver.Logo").create());
    } catch (const rt::Error& e) {
        Log::print(u"Main", u"no logo:", e.toString());
    }
    if (_logo && loadBar) {
        _logo->setName(u"logo");
        _logo->setY(20);
        // Leaves 20 units to the right edge: a screen 1000 wide and a logo 200 wide give x = 780.
        // The width is read before the logo is added, so the logo does not count towards it.
        _logo->setX(loadBar->width() - _logo->width() - 20);
        _logo->setVisible(!AppConfig::isApp());
        loadBar->addChild(_logo);
    }
    if (loadBar) loadBar->text(lang(u"010110"));
    step("logo");
    queueLayouts();
    // Attached here and not in queueLayouts, which runs again on every retry and would add the
    // listener each time.
    listeners_.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &Main::onMcAppResize);
}

void Main::queueLayouts() {
    watchQueue(&Main::queueLayouts);
    // Outside the zip form the list stays empty, and onResError takes an empty list together with
    // this step as the sign of a single layout document.
    queued_.clear();
    if (zipForm()) {
        queued_ = {{kUIConfig, u"the layout documents \"assets/xml/UIConfig\""}};
        CommonNew::res()->addRes(kUIConfig, u"assets/xml/UIConfig", Constants::RES_TYPE_ZIP, CommonNew::coreVer());
    } else {
        CommonNew::config()->loadXmlUIConfig();
    }
    // Drops the listeners of an earlier attempt, so a retry does not handle each progress event
    // twice.
    resListeners_.clear();
    resListeners_.on(*CommonNew::res(), LoadResEvent::COMPLETE, this, &Main::completeHandler);
    resListeners_.on(*CommonNew::res(), LoadResEvent::PROGRESS, this, &Main::progressHandler);
    load(&Main::loadXMLComplete);
}

void Main::progressHandler(rt::Event& e) {
    const auto& ev = static_cast<LoadResEvent&>(e);
    if (const auto& loadBar = CommonNew::loadBar())
        loadBar->text(StringUtil::substitute(lang(u"010101"), lang(u"010116"), ev.speed, ev.now, ev.sum));
}

// Ends progressHandler's hold on the text, so the library downloads that follow are not reported
// with the wording for the layouts.
void Main::completeHandler(rt::Event&) { resListeners_.clear(); }

void Main::loadXMLComplete() {
    CommonNew::config()->initUIConfig();
    if (const auto& loadBar = CommonNew::loadBar()) loadBar->addListenerToRes(true);
    step("layouts");
    loadGame();
}

void Main::loadGame() {
    watchQueue(&Main::loadGame);
    queued_.clear();
    const auto& config = CommonNew::config();
    for (const Library& lib : LIBRARIES()) {
        if (!lib.wanted()) continue;
        const rt::Ref<rt::XMLList> entry = config->getResConfig(lib.id);
        // The caption doubles as the item's name in the queue, which is why queued_ is keyed by it
        // below and not by the library's id.
        const rt::String caption = *lib.captionId ? config->getLanguage(lib.captionId) : rt::String(u"app");
        const rt::String url = entry->attribute(u"url");
        // A missing address is caught here, before load is reached, and the retry goes through the
        // table from its first row.
        if (url.isEmpty()) {
            deadEnd(u"The resource table has no entry \"" + rt::String(lib.id) + u"\"", &Main::loadGame);
            return;
        }
        queued_.emplace_back(caption, u"the library " + rt::String(lib.id) + u" \"" + url + u"\"");
        CommonNew::res()->addRes(caption, url, Constants::RES_TYPE_CLA, entry->attribute(u"version"));
    }
    load(&Main::loadGameComplete);
}

void Main::loadGameComplete() {
    // From here on a failed load belongs to the running game and must not raise a start-up alert.
    // The three fields are reset together, since watchQueue attaches its listener only while
    // watching_ is false.
    errorListener_.clear();
    watching_ = false;
    retry_ = nullptr;
    if (_loadingGame && _loadingGame->parent()) _loadingGame->parent()->removeChild(_loadingGame);
    const auto& loadBar = CommonNew::loadBar();
    if (loadBar) {
        loadBar->addListenerToRes(false);
        loadBar->setVisible(true);
    }
    removeSpinner();
    step("libraries");
    _gameMain = rt::as<GameMain>(rt::ApplicationDomain::currentDomain()->getDefinition(u"GameMain").create());
    // Handed over before addChild, so steps reported while the object is being put on the stage
    // are heard as well.
    _gameMain->onStep = onStep;
    CommonNew::mainMc()->addChild(_gameMain);
    // Adding the loading screen again moves it from the bottom of the root container to the top,
    // over the game object just added.
    if (loadBar) CommonNew::mainMc()->addChild(loadBar);
}

// ---- layout -------------------------------------------------------------------------------------

void Main::onResize(rt::Event&) {
    const auto& stage = rt::Stage::getInstance();
    graphics()->clear();
    graphics()->beginFill(0x000000, 1);
    graphics()->drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    graphics()->endFill();
    // Must come before the reads below: it recomputes the game area from the new stage size.
    CommonNew::onStageResize(stage);
    const auto& root = CommonNew::mainMc();
    if (root) {
        root->graphics()->clear();
        root->graphics()->beginFill(0x000000, 1);
        root->graphics()->drawRect(0, 0, CommonNew::gameStageWidth(), CommonNew::gameStageHeight());
        root->graphics()->endFill();
        // Centres the total game area on the stage: a stage 1400 wide and an area of 1200 give x =
        // 100, and a stage of 1000 gives -100, which cuts both sides equally.
        const double x = (stage->stageWidth() - CommonNew::totalGameStageWidth()) / 2;
        const double y = (stage->stageHeight() - CommonNew::totalGameStageHeight()) / 2;
        root->setX(x);
        root->setY(y);
        // The shared copies are whole numbers cut towards zero, so an x of 100.5 would be stored
        // as 100 while the container keeps the fraction.
        CommonNew::gameStageX() = static_cast<std::int32_t>(x);
        CommonNew::gameStageY() = static_cast<std::int32_t>(y);
        root->setScrollRect(
            rt::make<rt::Rectangle>(0, 0, CommonNew::totalGameStageWidth(), CommonNew::totalGameStageHeight()));
    }
    if (_initMc && _initMc->parent()) {
        _initMc->setX(CommonNew::gameStageWidth() / 2);
        _initMc->setY(CommonNew::gameStageHeight() / 2);
    }
    if (_loadingGame && _loadingGame->parent()) {
        _loadingGame->setX((CommonNew::gameStageWidth() - BOX_WIDTH) / 2);
        _loadingGame->setY((CommonNew::gameStageHeight() - BOX_HEIGHT) / 2);
    }
    // Comes last so that listeners, among them onMcAppResize, see the finished sizes and
    // positions.
    CommonNew::onStageResizeDispatchEvent();
}

void Main::onMcAppResize(rt::Event&) { placeLoadingScreen(); }

void Main::placeLoadingScreen() {
    if (const auto& loadBar = CommonNew::loadBar()) {
        loadBar->setX((CommonNew::gameStageWidth() - BOX_WIDTH) / 2);
        loadBar->setY((CommonNew::gameStageHeight() - BOX_HEIGHT) / 2);
    }
}
