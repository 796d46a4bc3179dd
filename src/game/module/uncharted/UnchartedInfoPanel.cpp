/*
 * Runs each event show as a chain of states: startShow() sets Entering, the tween's end Typing,
 * the typing's end or an empty text Armed, and a stage tap Closed. The tween, typing and tap
 * callbacks test the state before moving it on, so a late one cannot arm or close a show that was
 * taken down. Event and text are read from the main model locator when needed, so they must stay
 * there until rewards() has run. Listeners on the panel's own parts last with it; the stage and
 * resize ones are cleared on removal and attached again by the next show.
 */
#include "game/module/uncharted/UnchartedInfoPanel.h"

#include <cmath>
#include <initializer_list>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/fight/FightOpener.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/Initialization.h"
#include "game/utils/MoveHtmlText.h"
#include "game/utils/OpenedRecord.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/Event.h"
#include "rt/HtmlText.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "rt/Weakly.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedInfoPanel, "game.module.uncharted.UnchartedInfoPanel") {
    c.var(u"imgLoad", &UnchartedInfoPanel::imgLoad)
        .var(u"infoTxt", &UnchartedInfoPanel::infoTxt)
        .var(u"textLink", &UnchartedInfoPanel::textLink);
}

namespace {

using P = UnchartedInfoPanel;

// Kept as a singleton object of its own, so the gate can be read and set before a panel exists.
struct Gate : rt::Object {
    bool open = true;
};

// Compares whole names, so an event that merely begins like a listed one does not match.
bool oneOf(const rt::String& event, std::initializer_list<const char16_t*> kinds) {
    for (const char16_t* kind : kinds)
        if (event == kind) return true;
    return false;
}

// The kinds whose close leads to nothing but the rewards.
bool quietKind(const rt::String& event) {
    // An empty event counts as quiet; otherwise sequel() would raise an alert with no text.
    return event.isEmpty() ||
           oneOf(event, {P::EVENT_HARBOR, P::EVENT_CHEST, P::EVENT_DISASTER, P::EVENT_NONE, P::EVENT_SPA, P::EVENT_BONUS,
                         P::EVENT_TREASURE, P::EVENT_GAME_BONUS, P::EVENT_MIRACLE, P::EVENT_CD, P::EVENT_TOKEN,
                         P::EVENT_DAILY_TASK_TOKEN, P::EVENT_DAILY_TASK_REFRESH, P::EVENT_SPECIALTIES_REFRESH,
                         P::EVENT_PARTNER_REFRESH, P::EVENT_TRAP});
}

// These four are in quietKind() too, so a reward kind raises no alert in sequel() and is handled
// in rewards() alone.
bool rewardKind(const rt::String& event) {
    return oneOf(event, {P::EVENT_BONUS, P::EVENT_TREASURE, P::EVENT_GAME_BONUS, P::EVENT_MIRACLE});
}

// A scale of zero or less falls back to 1, as the panel would otherwise be drawn without size or
// flipped. At 1.5 the panel is centred as 786 x 211.5.
double scale() {
    const double s = common::AppConfig::APP_GOLBA_SCALE();
    return s > 0 ? s : 1;
}

}  // namespace

// Returns a reference, so the same call reads the gate and sets it, as okClick() and sequel() do.
bool& UnchartedInfoPanel::canMove() { return rt::Singletons::instance<Gate>([] { return rt::make<Gate>(); })->open; }

UnchartedInfoPanel::UnchartedInfoPanel(Token) { setName(u"unchartedInfoPanel"); }

void UnchartedInfoPanel::onCreated(Token) {
    const auto layout = ui::Layout::of(common::Constants::UIC_UNCHARTED(), u"unchartedInfoPanel");
    layout.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text, ui::Layout::Kind::Button});

    // With scaleX -1 the 65 wide picture is drawn leftward from its x, so at x 65 it covers 0 to
    // 65. The layout entry is applied after these defaults.
    imgLoad = rt::make<components::GameLoader>(u"", 65, 65, true, false);
    imgLoad->setX(65);
    imgLoad->setY(0);
    imgLoad->setScaleX(-1);
    layout.place(imgLoad, u"imgLoad", *this, u"imgLoad");

    infoTxt = layout.place(rt::make<utils::MoveHtmlText>(), u"infoTxt", *this, u"infoTxt");

    const auto mouse = layout.entry(u"mouse");
    _mouseClick = layout.place(rt::make<rt::Sprite>(), u"mouse", *this, u"mouse");
    if (const rt::String view = mouse.key(u"view"); !view.isEmpty())
        if (auto art = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view))) _mouseClick->addChild(art);
    _mouseClick->setVisible(false);

    textLink = rt::make<display::GameTextField>(0, false, false, u"left");
    layout.place(textLink, u"textLink", *this, u"textLink");
    textLink->setHtmlText(common::lang(u"201400"));
    textLink->setVisible(false);

    setScaleX(scale());
    setScaleY(scale());
    _ownListeners.on(*infoTxt, utils::MoveHtmlText::TEXTMOVEOVER, this, &UnchartedInfoPanel::textOver);
    _ownListeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &UnchartedInfoPanel::onRemovedFromStage);
}

void UnchartedInfoPanel::show(const rt::Value&) {
    const auto& locator = *model::MainModelLocator::getInstance();
    // Recorded before anything is shown, so two shows of the same event give two entries.
    utils::openedRecord<UnchartedInfoPanel>().push_back(rt::Value(locator.unchartedEvent));
    // A panel still up is removed first, which runs onRemovedFromStage() and ends the old show.
    // This has to come before timeOutShow(): a removal after it would clear the listeners and the
    // tween of the new show.
    if (const auto panel = existing(); panel && panel->parent()) {
        if (const auto& ui = common::Common::ui()) ui->removeToView3Layer(panel);
        if (const auto p = panel->parent()) p->removeChild(panel);
    }
    timeOutShow();
    if (locator.main && locator.main->nowScene() == static_cast<std::int32_t>(common::SceneName::UNCHARTED))
        if (const auto module = Uncharted::existing()) module->setMouseChildren(false);
}

const std::vector<rt::Value>& UnchartedInfoPanel::shown() { return utils::openedRecord<UnchartedInfoPanel>(); }

void UnchartedInfoPanel::timeOutShow() {
    // Must be read before getInstance(), which creates the panel and would make this false every
    // time.
    const bool first = !exists();
    const auto& panel = getInstance();
    const auto& ui = common::Common::ui();
    if (first && ui) ui->centerToStage(panel, PANEL_WIDTH * scale(), PANEL_HEIGHT * scale());
    panel->listenResize();
    if (ui) ui->addToView3Layer(panel);  // no interface manager before the game has one
    panel->setVisible(true);
    panel->startShow();
}

void UnchartedInfoPanel::startShow() {
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    // Drops a tap listener left from an armed show; without this a tap during the entry would
    // still reach okClick().
    disarm();
    infoTxt->stop();
    imgLoad->loadElement(utils::ImgUrlUtil::getGeneralPic(PORTRAIT));
    _state = State::Entering;
    // The resting place is taken from the current y before the tween moves the panel to its start
    // at 600, and rounded so that it ends on a whole pixel.
    const double toY = std::round(y());
    _tween = rt::tween::TweenMax::fromTo(
        self<UnchartedInfoPanel>(), TWEEN_SECONDS, {{u"y", 600}, {u"autoAlpha", 0}},
        {{u"y", toY},
         {u"autoAlpha", 1},
         {u"onStart", rt::tween::Callback(rt::weakly(this, &UnchartedInfoPanel::onTweenInit))},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, &UnchartedInfoPanel::onTweenComplete))}});
}

void UnchartedInfoPanel::onTweenInit() {
    setMouseChildren(false);
    setMouseEnabled(false);
}

void UnchartedInfoPanel::onTweenComplete() {
    _tween = nullptr;
    setMouseChildren(true);
    setMouseEnabled(true);
    // The panel takes the mouse again in any case, but the text starts only for a show that is
    // still entering.
    if (_state != State::Entering) return;
    _state = State::Typing;
    const rt::String detail = model::MainModelLocator::getInstance()->unchartedEventDetail;
    infoTxt->setText(detail);
    // With no text there is no typing whose end could call textOver(), so the close is armed here.
    if (detail.isEmpty()) {
        arm();
        return;
    }
    infoTxt->start();
}

void UnchartedInfoPanel::textOver(rt::Event&) {
    // An end event in another state is ignored, so the tap cannot be armed twice or after the
    // close.
    if (_state == State::Typing) arm();
}

void UnchartedInfoPanel::arm() {
    _state = State::Armed;
    textLink->setVisible(true);
    _mouseClick->setVisible(true);
    const auto& ui = common::Common::ui();
    // The interface manager's stage is preferred; the global one serves while there is no manager
    // or it has no stage.
    const auto stageRef = ui && ui->stage() ? ui->stage() : rt::Stage::getInstance();
    if (stageRef) _stageListeners.on(*stageRef, rt::MouseEvent::CLICK, this, &UnchartedInfoPanel::okClick);
}

// Takes the listener off both stages arm() can choose from, since the manager may have gained its
// stage after the arming.
void UnchartedInfoPanel::disarm() {
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    if (const auto& ui = common::Common::ui(); ui && ui->stage())
        _stageListeners.off(*ui->stage(), rt::MouseEvent::CLICK, this, &UnchartedInfoPanel::okClick);
    if (const auto& stageRef = rt::Stage::getInstance())
        _stageListeners.off(*stageRef, rt::MouseEvent::CLICK, this, &UnchartedInfoPanel::okClick);
}

void UnchartedInfoPanel::okClick(rt::MouseEvent&) {
    // The first tap moves the state to Closed, so a second one delivered during the close cannot
    // run the sequel or the rewards again.
    if (_state != State::Armed) return;
    _state = State::Closed;
    // Holds the panel through its own removal, as rewards() still runs on it afterwards.
    const rt::Ref<UnchartedInfoPanel> keep = self<UnchartedInfoPanel>();
    disarm();
    utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(
        feature::FeatureViewKey::DISCOVER_CONFIRM_BUTTON_IN_BLACK);
    infoTxt->stop();
    // Opened before sequel(), which closes it again for a battle; in the other order a battle
    // would leave the gate open.
    canMove() = true;
    sequel();
    if (const auto& ui = common::Common::ui()) {
        ui->hideGuide();
        ui->removeToView3Layer(keep);
    }
    if (const auto p = parent()) p->removeChild(keep);
    rewards();
}

void UnchartedInfoPanel::sequel() {
    const auto& locator = *model::MainModelLocator::getInstance();
    // A copy, so the choice below does not depend on what the fight or the alert does to the
    // locator.
    const rt::String event = locator.unchartedEvent;
    if (event == EVENT_BATTLE) {
        // No step until the module is shown again, on the battle's way back.
        canMove() = false;
        fight::showFight(rt::null, locator.unchartedBattleID, nullptr, true, false, u"", u"", false);
    } else if (!quietKind(event)) {
        // Reached by any non-empty kind outside the quiet list and the battle, EVENT_STORY for
        // example. The name is escaped so that markup characters in it show as plain text.
        components::Alert::show(rt::HtmlText::escape(event), std::nullopt, nullptr, true, 0, u"alert3", u"");
    }
}

void UnchartedInfoPanel::rewards() {
    const auto& locator = *model::MainModelLocator::getInstance();
    const auto& main = locator.main;
    // Takes its own reference, so the result outlives the reset of main->unchartedResult below.
    // Without a main state it is null.
    const auto held = main ? main->unchartedResult : nullptr;
    const auto module = Uncharted::existing();
    if (rewardKind(locator.unchartedEvent)) {
        if (module) module->PlayTreasureMoveClip();  // the screen may be gone already
        // The tips move to a result of their own and the held one gets an empty array, so the same
        // tips do not appear again with the rest, which stays in unchartedResult.
        auto tipsOnly = rt::make<vo::common::ResultVO>();
        if (held) {
            tipsOnly->tips = held->tips;
            held->tips = rt::make<rt::Array>();
        }
        net::ResultManager::getInstance()->ShowUnchartedResult(tipsOnly);
    } else {
        // Undoes the block set in show(). A battle takes this branch too, as it is no reward kind.
        if (module) module->setMouseChildren(true);  // the screen may be gone already
        // Shown once: a later event without a reward block does not show it again.
        if (held) net::ResultManager::getInstance()->ShowUnchartedResult(held);
        if (main) main->unchartedResult = nullptr;  // no main state before the login
    }
}

void UnchartedInfoPanel::listenResize() {
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _stageListeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &UnchartedInfoPanel::onStageResize);
}

void UnchartedInfoPanel::onStageResize(rt::Event& e) { initPositionResize(&e); }

void UnchartedInfoPanel::initPositionResize(rt::Event*) {
    if (const auto& ui = common::Common::ui())
        ui->centerToStage(self<UnchartedInfoPanel>(), PANEL_WIDTH * scale(), PANEL_HEIGHT * scale());
}

void UnchartedInfoPanel::onRemovedFromStage(rt::Event& e) {
    // Only the panel's own removal counts; an event whose target is another object must not end
    // the show.
    if (e.target() != this) return;
    _stageListeners.clear();
    // A panel taken down by someone else neither arms nor closes later.
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    infoTxt->stop();
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    // Closed is kept, because okClick() removes the panel itself after a finished show. Any other
    // removal gives Hidden, and the gate and the held rewards stay as they were.
    if (_state != State::Closed) _state = State::Hidden;
}

}  // namespace game::module::uncharted
