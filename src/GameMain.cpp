/*
 * Takes the client from its arrival on the stage to the start of the game: the static-data
 * version, the static tables, the wiring of the client and the first server time, each entered
 * from the completion of the one before. A step that fails ends in one shared alert whose retry
 * calls a step's method again, so those methods drop their old listeners or timer before setting
 * new ones. The queue, clock, timer and alert callbacks hold a weak pointer to alive_ and do
 * nothing once the object is gone. haveTime_ and serverTimeStarted_ keep the last step from
 * running twice.
 */
#include "GameMain.h"

#include <cmath>

#include "game/GameWiring.h"
#include "game/app/AppLauncherAlert.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/LocalSharedStaticDate.h"
#include "game/common/Resource.h"
#include "game/common/ServiceList.h"
#include "game/common/StaticData.h"
#include "game/common/TimeManager.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IResource.h"
#include "game/common/UIManager.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/events/core/LoadResEvent.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/ui/main/Loading.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Log.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/debug/Debug.h"
#include "rt/Capabilities.h"
#include "rt/DataEvent.h"
#include "rt/Date.h"
#include "rt/ErrorEvent.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/Timing.h"

RT_DEFINE_CLASS(GameMain, "GameMain") { c.constructible(); }

using game::common::Common;
using game::common::CommonNew;
using game::common::StaticData;
using game::events::core::LoadResEvent;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::utils::Log;

namespace {

constexpr const char16_t* kAppMain = u"AppMain";

rt::String lang(const char16_t* id) { return CommonNew::config()->getLanguage(id); }

void post(const rt::String& type, const rt::Value& data = rt::null) {
    MvcEventDispatcher::dispatchEvent(kAppMain, rt::make<MvcEvent>(type, data));
}

// The UI manager as an event source (its "data" events).
rt::Ref<rt::EventDispatcher> uiDispatcher() {
    // The cast can give null, which listenToUI tests before it attaches anything.
    return rt::as<rt::EventDispatcher>(Common::ui());
}

}  // namespace

GameMain::GameMain() {
    setName(u"GameMain");
    // Construction only listens; loading waits for the stage.
    listeners_.on(*this, rt::Event::ADDED_TO_STAGE, this, &GameMain::onAddStage);
    listeners_.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &GameMain::onRemoved);
}

GameMain::~GameMain() {
    // The timer is known only by its id, so no member's destructor would cancel it. alive_ is
    // still held while this body runs and expires with the members afterwards.
    if (serverTimeout_) rt::clearTimeout(serverTimeout_);
    if (_alert) _alert->close();
}

void GameMain::step(const char* name) {
    Log::print(u"GameMain", rt::String::fromUtf8(name));
    // The hook is optional, and calling an empty std::function would throw.
    if (onStep) onStep(name);
}

void GameMain::onRemoved(rt::Event& e) {
    if (e.target() != this) return;
    stageListeners_.clear();
}

// The alert is made at the first failure and reused by later ones, each call replacing the message
// and the step to retry. The step comes as a member pointer, so it must be a method without
// arguments.
void GameMain::deadEnd(const rt::String& message, void (GameMain::*retry)()) {
    Log::print(u"GameMain", message);
    if (!_alert) _alert = rt::make<game::app::AppLauncherAlert>();
    std::weak_ptr<int> alive = alive_;
    _alert->showDeadEnd(message, [this, alive, retry] {
        if (!alive.expired()) (this->*retry)();
    });
}

// A text of 128 characters passes and one of 129 does not. A version followed by a line break is
// refused too, as 0x0a is below 0x20; nothing is trimmed first.
bool GameMain::isVersionText(const rt::String& text) {
    if (text.isNull() || text.isEmpty() || text.length() > VERSION_MAX_LENGTH) return false;
    for (std::size_t i = 0; i < text.length(); ++i)
        if (text.charCodeAt(i) < 0x20 || text.charCodeAt(i) == 0x7f) return false;
    return true;
}

// ---- static-data version ------------------------------------------------------------------------

void GameMain::onAddStage(rt::Event& e) {
    if (e.target() != this) return;
    stageListeners_.clear();
    stageListeners_.on(*CommonNew::commonEventDispatcher(), CommonNew::GAME_STAGE_RESIZE, this, &GameMain::onResize);
    // The handler ignores its event, so this direct call sets the clipping area without waiting
    // for a first resize.
    onResize(e);
    // Taken off after the first run, so coming onto the stage again does not start the boot a
    // second time.
    listeners_.off(*this, rt::Event::ADDED_TO_STAGE, this, &GameMain::onAddStage);
    step("gameMain");
    loadStaticVersion();
}

void GameMain::loadStaticVersion() {
    const auto& res = CommonNew::res();
    versionListener_.clear();
    versionListener_.on(*res, LoadResEvent::ERROR, this, &GameMain::onVersionError);
    // The time as version defeats caches.
    res->addRes(STATIC_VER, CommonNew::service() + u"staticver", game::common::Constants::RES_TYPE_TEXT,
                rt::numberToString(std::floor(rt::Date::now())));
    // The cap, 65536 bytes, is set between addRes and load: the entry must be queued by then and
    // not yet fetched. Any other kind of resource object goes without a cap.
    if (auto queue = rt::as<game::common::Resource>(res)) queue->setMaxBytes(STATIC_VER, VERSION_MAX_BYTES);
    std::weak_ptr<int> alive = alive_;
    res->load([this, alive] {
        if (!alive.expired()) staticVerComplete();
    });
}

void GameMain::onVersionError(rt::Event&) {
    versionListener_.clear();
    rt::String message = u"The game server's static-data version (" + CommonNew::service() + u"staticver) did not load";
    if (auto queue = rt::as<game::common::Resource>(CommonNew::res()); queue && !queue->lastError().isNull())
        message += u": " + queue->lastError();
    deadEnd(message, &GameMain::loadStaticVersion);
}

void GameMain::staticVerComplete() {
    // The tables are loaded through the same resource object next. Were this listener kept, an
    // error in their load would also be reported as a failed version.
    versionListener_.clear();
    const rt::String version = CommonNew::res()->getText(STATIC_VER);
    Log::print(u"GameMain", u"CommonNew.static_ver:", version);
    if (!isVersionText(version)) {
        deadEnd(u"The game server's static-data version (" + CommonNew::service() + u"staticver) is not a version text: \"" +
                    Log::excerpt(version) + u"\"",
                &GameMain::loadStaticVersion);
        return;
    }
    // Stored only after the check, and before loadStaticData, which compares the cached version
    // with it.
    CommonNew::static_ver() = version;
    step("staticVersion");
    loadStaticData();
}

// ---- static data --------------------------------------------------------------------------------

void GameMain::loadStaticData() {
    const auto& data = StaticData::getInstance();
    Common::staticData() = data;
    // The cached tables go whenever the cached version differs from the server's.
    game::common::LocalSharedStaticDate::getInstance()->syncVersion(CommonNew::static_ver());
    // Comes after syncVersion, so tables cached under another version are already gone when the
    // load is prepared.
    data->loadStaticData();
    const auto& res = CommonNew::res();
    resListeners_.clear();
    resListeners_.on(*res, LoadResEvent::COMPLETE, this, &GameMain::completeHandler1);
    resListeners_.on(*res, LoadResEvent::PROGRESS, this, &GameMain::progressHandler1);
    resListeners_.on(*res, LoadResEvent::ERROR, this, &GameMain::errorHandler1);
    std::weak_ptr<int> alive = alive_;
    res->load([this, alive] {
        if (!alive.expired()) loadStaticDataComplete();
    });
}

void GameMain::progressHandler1(rt::Event& e) {
    // The unchecked cast relies on this handler being attached to LoadResEvent::PROGRESS alone.
    const auto& ev = static_cast<LoadResEvent&>(e);
    if (const auto& loadBar = CommonNew::loadBar())
        loadBar->text(game::utils::StringUtil::substitute(lang(u"010101"), lang(u"010117"), ev.speed, ev.now, ev.sum));
}

// Only the listeners end here; the boot goes on from the callback given to load.
void GameMain::completeHandler1(rt::Event&) { resListeners_.clear(); }

void GameMain::errorHandler1(rt::Event& e) {
    resListeners_.clear();
    post(u"AppDebug", rt::Value(u"initDataError:" + e.toString()));
    rt::String message = u"The static game data (" + CommonNew::service() + u"static/data.gz) did not load";
    if (auto queue = rt::as<game::common::Resource>(CommonNew::res()); queue && !queue->lastError().isNull())
        message += u": " + queue->lastError();
    deadEnd(message, &GameMain::loadStaticData);
}

void GameMain::loadStaticDataComplete() {
    if (const auto& loadBar = CommonNew::loadBar()) loadBar->text(lang(u"0101171"));
    const auto& data = StaticData::getInstance();
    // Both listeners are in place before initStaticData is called, so an end reported during that
    // call is heard as well.
    staticListeners_.clear();
    staticListeners_.on(*data, StaticData::INIT_STATIC_DATA_COMPLETE, this, &GameMain::initStaticDataComplete);
    staticListeners_.on(*data, StaticData::INIT_STATIC_DATA_ERROR, this, &GameMain::onStaticDataError);
    data->initStaticData();
}

void GameMain::onStaticDataError(rt::Event& e) {
    staticListeners_.clear();
    const auto* error = dynamic_cast<rt::ErrorEvent*>(&e);
    // The retry goes back to loading the tables and not just to parsing them again.
    deadEnd(u"The static game data (" + CommonNew::service() + u"static/data.gz) does not read: " +
                (error ? error->text : e.toString()),
            &GameMain::loadStaticData);
}

void GameMain::initStaticDataComplete(rt::Event&) {
    // The listener goes first: a second completion does not start the game again.
    staticListeners_.clear();
    post(u"RemoveDebug");
    step("staticData");
    initGame();
}

// ---- the game -----------------------------------------------------------------------------------

void GameMain::listenToUI() {
    uiListeners_.clear();
    if (auto ui = uiDispatcher()) uiListeners_.on(*ui, rt::DataEvent::DATA, this, &GameMain::gameDataEventHandler);
}

void GameMain::initGame() {
    ++games_;
    // The front controllers: MainController of "main", InformationController of the mailbox.
    game::wireClient();
    // The UI manager above the game initialiser, as Common::ui(); its "data" events reach the
    // loading screen.
    const auto& ui = game::common::UIManager::getInstance();
    // Must precede listenToUI, which finds the manager through Common::ui().
    Common::ui(ui);
    // A manager that already has a parent stays where it is. Otherwise it goes directly above this
    // object: with GameMain at index 2 it is added at 3, and whatever was there moves up.
    if (!ui->parent()) {
        if (auto p = parent()) p->addChildAt(ui, p->getChildIndex(self<GameMain>()) + 1);
        else rt::Stage::getInstance()->addChild(ui);
    }
    listenToUI();
    Log::setVerbose(rt::Capabilities::isDebugger());
    const auto& stage = rt::Stage::getInstance();
    game::utils::debug::Debug::disStage(stage);
    Common::time() = game::common::TimeManager::getInstance();
    if (CommonNew::isGoogle()) game::utils::GoogleManager::getInstance()->start(self<GameMain>(), u"");
    startServerTime();
    stage->setQuality(u"best");
    (void)game::module::monitor::MonitorWindow::getInstance();
}

void GameMain::startServerTime() {
    if (serverTimeout_) rt::clearTimeout(serverTimeout_);
    std::weak_ptr<int> alive = alive_;
    // A step time-out of 0 or less means the default, so the message then says 30 s; one of 5000
    // gives 5 s.
    const double limit = CommonNew::stepTimeoutMs() > 0 ? CommonNew::stepTimeoutMs() : SERVER_TIME_TIMEOUT_MS;
    serverTimeout_ = rt::setTimeout(
        [this, alive, limit] {
            if (alive.expired() || haveTime_) return;
            // The timer has fired, so its id is forgotten and nobody tries to clear it later.
            serverTimeout_ = 0;
            rt::String message = u"The game server's time (" + CommonNew::service() +
                                 game::common::ServiceList::LOGIN_TIME.actionText() + u") did not come within " +
                                 rt::numberToString(limit / 1000) + u" s";
            // What the last try met, when it failed.
            const auto& failure =
                game::net::Service::getInstance(game::common::ServiceList::LOGIN_TIME.channelText())->lastFailure();
            // Status 0 with no cause adds nothing. Status 503 without a cause reads "HTTP 503",
            // and a cause without a status reads "none" followed by the cause.
            if (failure.status != 0 || !failure.cause.isNull())
                message += u" (the last answer: " +
                           (failure.status != 0 ? u"HTTP " + rt::numberToString(failure.status) : rt::String(u"none")) +
                           (failure.cause.isNull() ? rt::String(u"") : u", " + failure.cause) + u")";
            deadEnd(message, &GameMain::startServerTime);
        },
        limit);
    const auto& clock = game::utils::ServerTimeManager::getInstance();
    // A retry passes no callback: onData still depends on the one handed over at the first start,
    // which is why that start must happen once.
    if (serverTimeStarted_) {
        clock->sendCheck();  // the retry: a start again would only count a tick of the schedule
        return;
    }
    serverTimeStarted_ = true;
    clock->start([this, alive] {
        if (!alive.expired()) onData();
    });
}

void GameMain::onData() {
    // Later server times stop here, so the game entry starts once. A first time that comes after
    // the time-out still counts: it closes the alert and the boot goes on.
    if (haveTime_) return;
    haveTime_ = true;
    if (serverTimeout_) rt::clearTimeout(serverTimeout_);
    serverTimeout_ = 0;
    if (_alert) _alert->close();
    // The frame-rate monitor and the remote diagnostics client are not part of this client.
    stageListeners_.on(*MvcEventDispatcher::getInstance(game::common::Constants::MAIN), u"TraceDebug", this,
                       &GameMain::onTraceDebug);
    step("serverTime");
    // The game entry: the shell of the game screen, then the sign-in.
    game::common::UIManager::getInstance()->initGame();
}

void GameMain::onTraceDebug(rt::Event& e) {
    if (auto* ev = dynamic_cast<MvcEvent*>(&e)) game::utils::debug::Debug::traceValues({ev->data});
}

void GameMain::gameDataEventHandler(rt::Event& e) {
    const auto* ev = dynamic_cast<rt::DataEvent*>(&e);
    if (!ev) return;
    // A reference to the shared slot, not a copy, so setting it to nullptr below empties
    // CommonNew::loadBar() for everyone. The bar therefore has to be reset and taken off its
    // parent before that.
    auto& loadBar = CommonNew::loadBar();
    if (!loadBar) return;
    if (ev->data() == u"clear") {
        loadBar->progress(1);
        // After "clear" no further text from the UI manager is heard.
        uiListeners_.clear();
        loadBar->reset();
        if (loadBar->parent()) loadBar->parent()->removeChild(loadBar);
        loadBar = nullptr;
        return;
    }
    loadBar->text(ev->data());
}

void GameMain::onResize(rt::Event&) {
    // The scroll rectangle clips what this sprite shows to the current size of the game stage.
    setScrollRect(rt::make<rt::Rectangle>(0, 0, CommonNew::gameStageWidth(), CommonNew::gameStageHeight()));
}
