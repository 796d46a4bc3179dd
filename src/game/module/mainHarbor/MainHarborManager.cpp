/*
 * Drives a departure as a chain in which tween completions, one event and a time-out each start
 * the next step, from onDisCover through the fade-out and the sailing to the fade-in. The steps
 * share _array: it holds the fade-out list first and is refilled with the fade-in list before a
 * return can start, because startReturn fades whatever it contains. IS_DOING and two
 * once-per-cycle flags decide which calls still count. The harbour and its flag ship are fetched
 * again when needed and may be null, so the chain also runs to its end without them.
 */
#include "game/module/mainHarbor/MainHarborManager.h"

#include "game/commands/common/UpdateCommand.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverOpener.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/mainHarbor/ShipSprite.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/Initialization.h"
#include "game/utils/Log.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Event.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::mainHarbor {

using common::Common;
using common::Constants;
using rt::tween::TweenMax;
using utils::Log;

RT_DEFINE_CLASS(MainHarborManager, "game.module.mainHarbor.MainHarborManager") {}

namespace {

struct MainHarborManagerState {
    bool isDoing = false;
};

rt::Ref<IMainHarbor> harbour() {
    const auto& ui = Common::ui();
    return ui->iMainHarbor();
}

// Drops null entries, so callers can pass optional parts without checking them first.
template <class T>
void push(std::vector<rt::Ref<rt::Object>>& list, const rt::Ref<T>& o) {
    if (auto obj = rt::as<rt::Object>(o)) list.push_back(obj);
}

}  // namespace

bool& MainHarborManager::IS_DOING() {
    // The flag sits in a shared state object made on first use; the returned reference lets
    // callers write it as well as read it.
    return rt::Singletons::instance<MainHarborManagerState>([] { return rt::make<MainHarborManagerState>(); })->isDoing;
}

MainHarborManager::MainHarborManager(Token) {}

void MainHarborManager::onCreated(Token) {
    _transparency = rt::make<components::ModalTransparency>();
    _transparency->setName(u"mainHarborTransparency");
    _transparency->setAlpha(0.01);
}

MainHarborManager::~MainHarborManager() {
    removeTransparency();
}

void MainHarborManager::removeTransparency() {
    // The parent check makes repeated calls harmless: after the event panel path has taken the
    // blocker off, the end of the fade-in and the destructor call this again.
    if (_transparency && _transparency->parent()) _transparency->parent()->removeChild(_transparency);
}

void MainHarborManager::onDisCover() {
    Common::IS_SHOW_SAIL_MOVIE() = true;
    const auto& ui = Common::ui();
    if (ui->stage()) utils::Initialization::init(_transparency, ui->stage().get());
    // Both once-only guards must be down before a tween of the new cycle can complete, or its
    // completion would return early and the chain would stop.
    _isOnHideUICompleteDo = false;
    _isComplete = false;
    IS_DOING() = true;
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (main->nowScene() != static_cast<std::int32_t>(common::SceneName::MAIN_HARBOR)) {
        // Clearing first leaves a single listener when onDisCover runs again before the harbour
        // has reported. Listener and time-out are both set before showMainHarbor, so a report sent
        // during that call is not missed.
        _listeners.clear();
        _listeners.add(*mvc::control::MvcEventDispatcher::getInstance(Constants::MAIN), u"MainHarborShowComplete", this,
                       u"showComplete", [this](rt::Event& e) { onShowComplete(&e); });
        _timers.cancel(_showTimeout);
        _showTimeout = _timers.after(SHOW_TIMEOUT_MS, this, &MainHarborManager::onShowTimeout);
        showMainHarbor();
        guide::GuideExchangeManager::getInstance()->sailExchangeScene();
        ui->setMouseWheelSceneChangeHandler(false, u"onDisCover");
    } else {
        onShowComplete();
    }
    ui->hideGuide();
}

void MainHarborManager::onShowTimeout() {
    _showTimeout = 0;
    if (!_timeoutLogged) Log::print(this, u"the home harbour did not report its showing; the departure goes on");
    _timeoutLogged = true;
    onShowComplete();
}

// Reached by the harbour's event, by the time-out, or directly when the harbour is already the
// current scene. Cancelling the timer and dropping the listener here means that whichever comes
// first silences the other.
void MainHarborManager::onShowComplete(rt::Event*) {
    _timers.cancel(_showTimeout);
    _showTimeout = 0;
    const auto& ui = Common::ui();
    ui->setMouseWheelSceneChangeHandler(false, u"onShowComplete");
    _listeners.clear();
    const auto h = harbour();
    const auto ship = h ? h->roleShipSprite() : nullptr;
    if (ship) {
        // Zero-length tweens set the values at once: the ship shows, while its wake stays hidden
        // until it sails.
        TweenMax::to(ship, 0, {{u"autoAlpha", 1}});
        if (ship->shipTailing) TweenMax::to(ship->shipTailing, 0, {{u"autoAlpha", 0}});
    }
    _array.clear();
    push(_array, ui->iGameUI());
    push(_array, ui->guideLayer());
    if (h) push(_array, h->display());
    push(_array, ui->uiFeatureLayer());
    if (h) push(_array, h->getOtherShipLayer());
    // Only the ship's text joins the list, so the labels fade while the ship itself stays in view.
    if (ship) push(_array, ship->textSprit);
    if (model::BossModelLocator::getInstance()->isBossHarbor() && h && h->getBossImg()) push(_array, h->getBossImg());
    TweenMax::allTo(_array, 1, {{u"autoAlpha", 0}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &MainHarborManager::onHideUIComplete))}});
}

void MainHarborManager::onHideUIComplete() {
    // The completion is attached to each tween of the list, so six objects give six calls; the
    // first does the work and the other five return here.
    if (_isOnHideUICompleteDo) return;
    _isOnHideUICompleteDo = true;
    const auto h = harbour();
    const auto ship = h ? h->roleShipSprite() : nullptr;
    if (!ship) {
        onMove1Complete();
        return;
    }
    // The ship moves for 4 s. The harbour's fade below waits 1 s and lasts 3 s, so both end
    // together at 4 s.
    _nowTweenMax = TweenMax::to(ship, 4, {{u"x", 330}, {u"y", 150},
                                          {u"onComplete", rt::tween::Callback(rt::weakly(this, &MainHarborManager::onMove1Complete))}});
    if (ship->shipTailing) TweenMax::to(ship->shipTailing, 1, {{u"autoAlpha", 1}});
    if (const auto tween = h->shipTween()) tween->pause();
    // An endless bob of 2 pixels on the inner layer, which leaves the ship's own x and y to the
    // sailing tween. It repeats until onAllHideComplete kills the child tweens.
    TweenMax::fromTo(ship->shipLayer, 0.6, {{u"x", 0}, {u"y", 0}}, {{u"x", 0}, {u"y", -2}, {u"yoyo", true}, {u"repeat", -1}});
    if (auto module = rt::as<rt::Object>(h)) TweenMax::allTo({module}, 3, {{u"autoAlpha", 0}, {u"delay", 1}});
}

void MainHarborManager::onMove1Complete() {
    _nowTweenMax.kill();
    _nowTweenMax = nullptr;
    onAllHideComplete();
    // Set after onAllHideComplete, so the return or panel started in there still finds the earlier
    // temp_harbor_id.
    if (const auto& harbor = model::MainModelLocator::getInstance()->main->harbor()) harbor->temp_harbor_id = harbor->harbor_id;
}

void MainHarborManager::onAllHideComplete() {
    Common::IS_SHOW_SAIL_MOVIE() = false;
    const auto& ui = Common::ui();
    const auto h = harbour();
    const auto ship = h ? h->roleShipSprite() : nullptr;
    if (ship) {
        TweenMax::to(ship, 0.1, {{u"autoAlpha", 1}});
        if (ship->shipTailing) TweenMax::to(ship->shipTailing, 0, {{u"autoAlpha", 0}});
        // The old sway is ended, the child tweens killed and the held tween released before
        // setTween, so nothing from the voyage keeps running beside what it sets up.
        if (const auto tween = h->shipTween()) tween->complete();
        TweenMax::killChildTweensOf(ship);
        h->shipTween(nullptr);
        h->setTween();
    }
    guide::GuideManager::getInstance()->checkData();
    mvc::control::MvcEventDispatcher::dispatchEvent(Constants::MAIN, rt::make<rt::Event>(u"MainHarborManagerAllHideComplete"));
    _array.clear();
    const bool bossHarbour = model::BossModelLocator::getInstance()->isBossHarbor();
    push(_array, ui->uiFeatureLayer());
    push(_array, ui->guideLayer());
    push(_array, ui->iGameUI());
    if (h && !bossHarbour) push(_array, h->display());
    if (h) {
        // The harbour module is listed itself because onHideUIComplete faded it as a whole; fading
        // in only its parts would leave them invisible.
        push(_array, h);
        push(_array, h->getOtherShipLayer());
    }
    if (ship) push(_array, ship->textSprit);
    if (bossHarbour && h && h->getBossImg()) push(_array, h->getBossImg());

    const rt::String& event = model::MainModelLocator::getInstance()->discoverEvent;
    if (event == discover::DiscoverInfoPanel::EVENT_OTHER_SEA) {
        returnMainHarbor();
    } else if (event == discover::DiscoverInfoPanel::EVENT_NONE || event.isEmpty()) {
        // A voyage reply without an event met nothing.
        returnDiscover(false, false);
    } else {
        // IS_DOING stays true while the panel is open, which is what lets startReturn accept the
        // panel's later return.
        discover::DiscoverInfoPanel::show(rt::null);
        removeTransparency();
    }
}

// Accepts a return only between onDisCover and the end of the fade-in; on false the caller must
// open no scene. The blocker is put on the stage again since the panel path removed it.
bool MainHarborManager::startReturn(const char16_t* name) {
    if (!IS_DOING() || _isComplete) {
        Log::print(this, name, u"outside a departure: ignored");
        return false;
    }
    const auto& ui = Common::ui();
    if (ui->stage()) utils::Initialization::init(_transparency, ui->stage().get());
    if (auto hud = rt::as<rt::Object>(ui->iGameUI())) TweenMax::to(hud, 0, {{u"autoAlpha", 0}});
    TweenMax::allTo(_array, 0.5, {{u"autoAlpha", 1}, {u"onComplete", rt::tween::Callback(rt::weakly(this, &MainHarborManager::onShowAllUIComplete))}});
    return true;
}

void MainHarborManager::returnMainHarbor() {
    if (!startReturn(u"returnMainHarbor")) return;
    showMainHarbor();
}

void MainHarborManager::returnDiscover(bool, bool isBattle) {
    if (!startReturn(u"returnDiscover")) return;
    if (isBattle) {
        // A battle return only records DISCOVER as the old scene and opens nothing here.
        model::MainModelLocator::getInstance()->main->oldScene = common::SceneName::DISCOVER;
    } else {
        discover::showDiscover();
    }
}

void MainHarborManager::onShowAllUIComplete() {
    if (_isComplete) return;
    _timers.after(500, this, [] { commands::common::UpdateCommand::showTaskComplete(); });
    // Stops the remaining completions of the list and also makes startReturn refuse a second
    // return in this cycle.
    _isComplete = true;
    removeTransparency();
    auto& locator = *model::MainModelLocator::getInstance();
    // Pointers to the locator's own fields, so the reset below empties the originals. A battle
    // report is emptied too, though not shown, and cannot turn up after the next departure.
    for (rt::Value* slot : {&locator.discoverReportData, &locator.navigateReportData}) {
        if (slot->isNullish()) continue;
        const auto report = vo::information::report::ReportSimpleVO::getInstanceByObject(*slot);
        if (report->category != vo::information::report::ReportSimpleVO::BATTLE)
            information::report::ReportInfo::show(report, true);
        *slot = rt::null;
    }
    // Cleared before bossHarborHandler, so that call already runs outside a departure.
    IS_DOING() = false;
    if (const auto h = harbour()) h->bossHarborHandler();
}

}  // namespace game::module::mainHarbor
