/*
 * Runs one show of a voyage event panel as a chain of states: startShow sets Entering, the tween's
 * end Typing, arm Armed and okClick Confirmed. The tween, typing and click handlers advance the
 * state only from the one they expect, so a late or repeated event cannot skip a step. buildPrompt
 * has to run before enter, because startShow and disarm use the text, link and click picture
 * without null checks.
 */
#include "game/module/EventInfoPanel.h"

#include <cmath>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/ui/Layout.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/Initialization.h"
#include "game/utils/MoveHtmlText.h"
#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "rt/Weakly.h"

namespace game::module {

RT_DEFINE_CLASS(EventInfoPanel, "game.module.EventInfoPanel") {
    c.var(u"infoTxt", &EventInfoPanel::infoTxt).var(u"textLink", &EventInfoPanel::textLink);
}

bool EventInfoPanel::oneOf(const rt::String& event, std::initializer_list<const char16_t*> kinds) {
    for (const char16_t* kind : kinds)
        if (event == kind) return true;
    return false;
}

// Of the kinds the class declares, only EVENT_UNCHARTED, EVENT_BATTLE and EVENT_STORY are not
// quiet; a kind unknown here gives false as well.
bool EventInfoPanel::quietKind(const rt::String& event) {
    return event.isEmpty() ||
           oneOf(event, {EVENT_HARBOR, EVENT_CHEST, EVENT_DISASTER, EVENT_NONE, EVENT_SPA, EVENT_BONUS, EVENT_TREASURE,
                         EVENT_GAME_BONUS, EVENT_MIRACLE, EVENT_CD, EVENT_TOKEN, EVENT_DAILY_TASK_TOKEN,
                         EVENT_DAILY_TASK_REFRESH, EVENT_SPECIALTIES_REFRESH, EVENT_PARTNER_REFRESH, EVENT_TRAP});
}

// These four are also in quietKind's list, so a caller that treats rewards apart has to test this
// one first.
bool EventInfoPanel::rewardKind(const rt::String& event) {
    return oneOf(event, {EVENT_BONUS, EVENT_TREASURE, EVENT_GAME_BONUS, EVENT_MIRACLE});
}

void EventInfoPanel::takeDown(const rt::Ref<EventInfoPanel>& panel) {
    if (!panel || !panel->parent()) return;
    common::Common::ui()->removeToView3Layer(panel);
    // The parent is asked for again, since leaving the layer may already have detached the panel.
    if (const auto p = panel->parent()) p->removeChild(panel);
}

rt::Ref<components::GameLoader> EventInfoPanel::placePortrait(const ui::Layout& layout, const rt::String& name) {
    auto portrait = rt::make<components::GameLoader>(u"", 65, 65, true, false);
    portrait->setX(65);
    portrait->setY(0);
    // A scale of -1 draws leftwards from x, so x 65 puts the 65 wide picture over 0 to 65: its
    // column 10 lands at 65 - 10 = 55.
    portrait->setScaleX(-1);
    layout.place(portrait, name, *this, name);
    return portrait;
}

void EventInfoPanel::buildPrompt(const ui::Layout& layout) {
    infoTxt = layout.place(rt::make<utils::MoveHtmlText>(), u"infoTxt", *this, u"infoTxt");

    const auto mouse = layout.entry(u"mouse");
    _mouseClick = layout.place(rt::make<rt::Sprite>(), u"mouse", *this, u"mouse");
    // With no view name, or one that yields no display object, the sprite stays empty but still
    // exists, so later visibility calls work.
    if (const rt::String view = mouse.key(u"view"); !view.isEmpty())
        if (auto art = rt::as<rt::DisplayObject>(utils::Initialization::getInstance(view))) _mouseClick->addChild(art);
    _mouseClick->setVisible(false);

    textLink = rt::make<display::GameTextField>(0, false, false, u"left");
    layout.place(textLink, u"textLink", *this, u"textLink");
    textLink->setHtmlText(common::lang(u"201400"));
    textLink->setVisible(false);

    // Kept apart from _stageListeners, which each removal clears: these two must survive it to
    // serve the next show.
    _ownListeners.on(*infoTxt, utils::MoveHtmlText::TEXTMOVEOVER, this, &EventInfoPanel::textOver);
    _ownListeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &EventInfoPanel::onRemovedFromStage);
}

void EventInfoPanel::enter(bool visible) {
    // Needed on every entry, because leaving the stage drops the resize listener.
    listenResize();
    common::Common::ui()->addToView3Layer(self<EventInfoPanel>());
    setVisible(visible);
    startShow();
}

void EventInfoPanel::startShow() {
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    // A show restarted while armed would otherwise keep its stage click and prompt during the new
    // slide.
    disarm();
    infoTxt->stop();
    loadPictures();
    _state = State::Entering;
    // The slide ends at the y the panel has here, rounded (120.4 gives 120), so its placement must
    // be done by now; fromTo then starts it from 600.
    const double toY = std::round(y());
    _tween = rt::tween::TweenMax::fromTo(
        self<EventInfoPanel>(), TWEEN_SECONDS, {{u"y", 600}, {u"autoAlpha", 0}},
        {{u"y", toY},
         {u"autoAlpha", 1},
         {u"onStart", rt::tween::Callback(rt::weakly(this, &EventInfoPanel::onTweenInit))},
         {u"onComplete", rt::tween::Callback(rt::weakly(this, &EventInfoPanel::onTweenComplete))}});
}

void EventInfoPanel::onTweenInit() {
    setMouseChildren(false);
    setMouseEnabled(false);
}

void EventInfoPanel::onTweenComplete() {
    _tween = nullptr;
    setMouseChildren(true);
    setMouseEnabled(true);
    // Mouse input is restored above this check, so a panel in another state is not left deaf to
    // the mouse.
    if (_state != State::Entering) return;
    _state = State::Typing;
    const rt::String detail = eventDetail();
    infoTxt->setText(detail);
    if (detail.isEmpty()) {
        arm();
        return;
    }
    infoTxt->start();
}

void EventInfoPanel::textOver(rt::Event&) {
    if (_state == State::Typing) arm();
}

void EventInfoPanel::arm() {
    _state = State::Armed;
    textLink->setVisible(true);
    _mouseClick->setVisible(true);
    const auto& ui = common::Common::ui();
    // The UI manager's stage is preferred, with the global one as fallback; with neither, the
    // prompt shows but no click is awaited.
    const auto stageRef = ui->stage() ? ui->stage() : rt::Stage::getInstance();
    if (stageRef) _stageListeners.on(*stageRef, rt::MouseEvent::CLICK, this, &EventInfoPanel::okClick);
}

void EventInfoPanel::disarm() {
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    // Which stage arm chose is not remembered, so the click is taken off both candidates.
    if (const auto stage = common::Common::ui()->stage())
        _stageListeners.off(*stage, rt::MouseEvent::CLICK, this, &EventInfoPanel::okClick);
    if (const auto& stageRef = rt::Stage::getInstance())
        _stageListeners.off(*stageRef, rt::MouseEvent::CLICK, this, &EventInfoPanel::okClick);
}

void EventInfoPanel::okClick(rt::MouseEvent&) {
    if (_state != State::Armed) return;
    // Set before anything else runs, so a click arriving during the steps below is ignored and the
    // removal handler leaves the state as Confirmed.
    _state = State::Confirmed;
    // Leaving the layer and the parent may drop the last other references; this one keeps the
    // panel alive until afterLeaving returns.
    const rt::Ref<EventInfoPanel> keep = self<EventInfoPanel>();
    disarm();
    utils::GoogleGuideManager::getInstance()->roleOperateInDiscoverTask(
        feature::FeatureViewKey::DISCOVER_CONFIRM_BUTTON_IN_BLACK);
    infoTxt->stop();
    confirm();
    const auto& ui = common::Common::ui();
    ui->hideGuide();
    ui->removeToView3Layer(keep);
    if (const auto p = parent()) p->removeChild(keep);
    afterLeaving();
}

void EventInfoPanel::listenResize() {
    if (const auto& dispatcher = common::CommonNew::commonEventDispatcher())
        _stageListeners.on(*dispatcher, common::CommonNew::GAME_STAGE_RESIZE, this, &EventInfoPanel::onStageResize);
}

void EventInfoPanel::onStageResize(rt::Event& e) { initPositionResize(&e); }

void EventInfoPanel::onRemovedFromStage(rt::Event& e) {
    // Reacts to the panel's own removal only, not to an event whose target is another object, such
    // as a child.
    if (e.target() != this) return;
    _stageListeners.clear();
    // A panel taken down by someone else neither arms nor confirms later.
    _tween.kill();  // a slide still under way
    _tween = nullptr;
    infoTxt->stop();
    textLink->setVisible(false);
    _mouseClick->setVisible(false);
    // Confirmed is kept, so state() still tells a confirmed show from one taken down early.
    if (_state != State::Confirmed) _state = State::Hidden;
}

}  // namespace game::module
