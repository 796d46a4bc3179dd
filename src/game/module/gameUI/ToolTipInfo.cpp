/*
 * Takes a pop-up tip through its life: a delayed or immediate show, a fade of autoAlpha, following
 * the pointer, a fade-out and removal from its parent. For a hover tip the chain is init, the
 * timer, showTooltip, showComplete, hide and hideComplete, with the later stages started by the
 * completion callback of the fade before them. The shows and closes share _isShow and one tween
 * target, the tip itself, so a step that takes over usually kills the running tweens first.
 * Listeners sit in separate groups for the tip, the stage and the option entries, so one group can
 * be dropped without the others.
 */
#include "game/module/gameUI/ToolTipInfo.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenVars.h"
#include "rt/MouseEvent.h"
#include "rt/Object.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/tween/TweenMax.h"

namespace game::module::gameUI {

using common::Common;
using rt::tween::TweenMax;

namespace {

// The fade duration lives in a registry object and not in a plain static, so a registry reset
// brings back 0.3.
struct Durations : rt::Object {
    double show = 0.3;
};

rt::Ref<rt::Stage> uiStage() {
    const auto& ui = Common::ui();
    return ui->stage();
}

void toTopLayer(const rt::Ref<rt::DisplayObject>& tip) {
    Common::ui()->addToTopLayer(tip);
}

// The option entries' highlight: the colour-matrix colorize of 0xFCFF00 at amount 1 (on) or 0.
rt::Value highlight(double amount) {
    return rt::Value(rt::tween::props({{u"colorize", rt::Value(0xFCFF00)},
                                       {u"amount", rt::Value(amount)},
                                       {u"alpha", rt::Value(amount)},
                                       {u"contrast", rt::Value(1)},
                                       {u"saturation", rt::Value(1)},
                                       {u"hue", rt::Value(0)}}));
}

}  // namespace

RT_DEFINE_CLASS(ToolTipInfo, "game.module.gameUI.ToolTipInfo") {
    c.var(u"pX", &ToolTipInfo::pX)
        .var(u"pY", &ToolTipInfo::pY)
        .var(u"delay", &ToolTipInfo::delay)
        .var(u"showTimeDelay", &ToolTipInfo::showTimeDelay)
        .getter(u"isShow", &ToolTipInfo::isShow);
}

// Returns a reference into the registry's object, so a write changes the later fades of every tip;
// fetch it at each use, because a reset replaces the object.
double& ToolTipInfo::showEffDuration() {
    return rt::Singletons::instance<Durations>([] { return rt::make<Durations>(); })->show;
}

ToolTipInfo::ToolTipInfo() {
    // Both handlers remove themselves when they run, so they act on the first addition and the
    // first removal only. Later removals rely on hideComplete to drop the stage listeners.
    _own.on(*this, rt::Event::ADDED_TO_STAGE, this, &ToolTipInfo::onAddToStage);
    _own.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &ToolTipInfo::onRemoveStage);
}

// Puts a new tip into the hidden state the shows start from. Alpha 0 matters to init, which takes
// an alpha above 0 as a tip still on the screen and skips the wait.
void ToolTipInfo::onAddToStage(rt::Event&) {
    common::AppManager::getInstance()->initToolTipInfoEffectTimeHandler();
    _own.off(*this, rt::Event::ADDED_TO_STAGE, this, &ToolTipInfo::onAddToStage);
    setVisible(false);
    setAlpha(0);
    if (common::AppConfig::isApp()) {
        setScaleX(common::AppConfig::tipScale());
        setScaleY(common::AppConfig::tipScale());
    }
}

void ToolTipInfo::onRemoveStage(rt::Event&) {
    _own.off(*this, rt::Event::REMOVED_FROM_STAGE, this, &ToolTipInfo::onRemoveStage);
    removeStageMove();
    setVisible(false);
}

// Common fade of the shows and closes. autoAlpha also switches visible off when alpha reaches 0
// and on again above it. With placeOnInit the tip is placed when the tween starts, so it uses the
// pointer's position at that moment. The callbacks are bound weakly, so a tween does not keep the
// tip alive through them.
void ToolTipInfo::fadeTo(double alpha, double startDelay, void (ToolTipInfo::*onComplete)(), bool placeOnInit) {
    rt::tween::TweenVars vars{{u"autoAlpha", alpha}};
    if (startDelay > 0) vars.set(u"delay", startDelay);
    if (placeOnInit) vars.set(u"onInit", rt::tween::Callback(rt::weakly(this, &ToolTipInfo::modifyPosition)));
    if (onComplete) vars.set(u"onComplete", rt::tween::Callback(rt::weakly(this, onComplete)));
    TweenMax::to(self<ToolTipInfo>(), showEffDuration(), vars);
}

void ToolTipInfo::init(double showTimeDelayValue) {
    startDrag(false);
    // Seconds in, milliseconds stored: the default 0.3 becomes 300, the unit the timer is given.
    showTimeDelay = showTimeDelayValue * 1000;
    setMouseEnabled(false);
    setMouseChildren(false);
    // While the tip counts as shown, a repeated init updates the stored delay but restarts neither
    // the timer nor the fade.
    if (_isShow) return;
    _isShow = true;
    TweenMax::killTweensOf(self<ToolTipInfo>());
    // Still fading out from an earlier show: back at once.
    const double wait = alpha() > 0 ? 0 : showTimeDelay;
    if (timeOutId != 0) _timers.cancel(timeOutId);
    toTopLayer(self<ToolTipInfo>());
    timeOutId = _timers.after(wait, this, &ToolTipInfo::showTooltip);
}

// The stage listeners are added here and not in init, so this show does not react to pointer moves
// or clicks while its delay is still running.
void ToolTipInfo::showTooltip() {
    fadeTo(1, 0, &ToolTipInfo::showComplete, true);
    addOrRemoveOnStageMoveHandler(true);
}

// Queues the automatic close. With the default 20 s and 0.3 s fades, hide runs 20.3 s after the
// fade-in ended; its own 0.2 s wait and 0.3 s fade bring the removal to about 20.8 s.
void ToolTipInfo::showComplete() {
    TweenMax::killTweensOf(self<ToolTipInfo>());
    fadeTo(0, delay, &ToolTipInfo::hide, false);
}

// Places the tip 15 right of and 10 below the pointer, then pulls it back to the edge it would
// cross. On a stage 600 high, a tip 200 high with the pointer at 400 gets ny 410; 410 + 200 + 20
// exceeds 600, so ny becomes 400.
void ToolTipInfo::modifyPosition() {
    // Must come before parent() is read: the pointer coordinates below are taken in the space of
    // the layer the tip ends up on.
    toTopLayer(self<ToolTipInfo>());
    auto p = parent();
    if (!p) return;
    double nx = p->mouseX() + 15;
    double ny = p->mouseY() + 10;
    const double stageW = common::CommonNew::gameStageWidth();
    const double stageH = common::CommonNew::gameStageHeight();
    // Fitting can change the scale, and with it width() and height(), so it has to precede the
    // edge checks.
    fitInto(stageW, stageH);
    if (ny + height() + 20 > stageH) ny = stageH - height();
    if (nx + 20 + width() > stageW) nx = stageW - width();
    setX(nx);
    setY(ny);
}

// Works from the unscaled size. A 300 x 800 tip at scale 1.5 on a 1000 x 900 stage would be 1200
// high; the smallest of 1.5, 1000/300 and 900/800 is 1.125, which makes it exactly 900 high.
void ToolTipInfo::fitInto(double stageW, double stageH) {
    // Undoes the previous shrink first, so each placement starts from the wanted scale and the tip
    // can grow again when the content or the stage allows. A scale that no longer equals the
    // fitted one was set elsewhere and is kept.
    if (_fittedScale > 0 && scaleX() == _fittedScale && scaleY() == _fittedScale) {
        setScaleX(_scaleBeforeFit);
        setScaleY(_scaleBeforeFit);
    }
    _fittedScale = _scaleBeforeFit = 0;
    const double sx = scaleX(), sy = scaleY();
    if (sx <= 1 || sy <= 1 || stageW <= 0 || stageH <= 0) return;
    const double w = width() / sx, h = height() / sy;  // unscaled
    if ((w * sx <= stageW && h * sy <= stageH) || w <= 0 || h <= 0) return;
    const double fit = std::max(1.0, std::min({sx, sy, stageW / w, stageH / h}));
    _scaleBeforeFit = sx;
    _fittedScale = fit;
    setScaleX(fit);
    setScaleY(fit);
}

void ToolTipInfo::stageMouseMove(rt::MouseEvent& e) {
    modifyPosition();
    // Asks for a redraw right after the event, so the tip does not lag behind the pointer until
    // the next frame.
    e.updateAfterEvent();
}

void ToolTipInfo::stageClick(rt::MouseEvent&) { removeEvent(); }

// Sets neither a timer nor a click listener, so this show does not end by itself. A repeated call
// on a shown tip skips the fade and only renews the following.
void ToolTipInfo::initMouseTip() {
    startDrag(false);
    setVisible(true);
    setMouseEnabled(false);
    setMouseChildren(false);
    if (!_isShow) {
        _isShow = true;
        TweenMax::killTweensOf(self<ToolTipInfo>());
        TweenMax::to(self<ToolTipInfo>(), showEffDuration(),
                     {{u"autoAlpha", 1}, {u"onInit", rt::tween::Callback(rt::weakly(this, &ToolTipInfo::placeAndFollow))}});
    }
    follow();
}

void ToolTipInfo::placeAndFollow() {
    // The placement moves a new tip from the view-3 layer to the top layer, and its first
    // removal from the stage drops the following: the pointer tip follows on.
    modifyPosition();
    if (_isShow) follow();
}

void ToolTipInfo::follow() {
    if (auto st = uiStage()) _stage.on(*st, rt::MouseEvent::MOUSE_MOVE, this, &ToolTipInfo::stageMouseMove);
}

void ToolTipInfo::setOptionToPosition(std::uint32_t mX, std::uint32_t mY) {
    pX = mX;
    pY = mY;
}

// Shows the tip with no completion callback, so no automatic close is queued. If either preset
// coordinate is 0 the pair is ignored: (120, 0) places the tip beside the pointer.
void ToolTipInfo::initOption(bool optionTip) {
    TweenMax::killTweensOf(self<ToolTipInfo>());
    _isShow = true;
    toTopLayer(self<ToolTipInfo>());
    if (auto p = parent()) {
        if (pX == 0 || pY == 0) {
            modifyPosition();
        } else {
            setX(pX);
            setY(pY);
        }
        // The parent is read again because modifyPosition may have moved the tip to another layer;
        // the tip then goes in front of its siblings there.
        if (auto q = parent()) q->setChildIndex(self<ToolTipInfo>(), q->numChildren() - 1);
    }
    if (optionTip) addOrRemoveOptionEvent(true);
    fadeTo(1, 0, nullptr, false);
    // The preset point serves one show; clearing it sends the next one to the pointer unless a new
    // point is set.
    setOptionToPosition(0, 0);
}

// Adds the tip to no layer, so the caller must have put it on a parent for it to be seen.
void ToolTipInfo::initOptionToPosition(double mX, double mY) {
    TweenMax::killTweensOf(self<ToolTipInfo>());
    _isShow = true;
    fadeTo(1, 0, nullptr, false);
    setX(mX);
    setY(mY);
}

// Clearing first keeps a second call from doubling the listeners. Entries are the children present
// at this moment, so the content must be built before the option show.
void ToolTipInfo::addOrRemoveOptionEvent(bool flag) {
    _option.clear();
    if (!flag) return;
    for (std::int32_t i = 0; i < numChildren(); ++i) {
        auto child = getChildAt(i);
        if (!child || child->name() == BG_NAME) continue;
        _option.on(*child, rt::MouseEvent::MOUSE_OVER, this, &ToolTipInfo::optionMouseOver);
        _option.on(*child, rt::MouseEvent::MOUSE_OUT, this, &ToolTipInfo::optionMouseOut);
        _option.on(*child, rt::MouseEvent::CLICK, this, &ToolTipInfo::optionMouseClick);
    }
}

void ToolTipInfo::optionMouseOver(rt::MouseEvent& e) {
    // The current target is the entry that carries the listener, even when the pointer is over
    // something nested inside it.
    auto* entry = e.currentTargetAs<rt::DisplayObject>();
    if (!entry) return;
    TweenMax::to(entry->self<rt::DisplayObject>(), 0, {{u"colorMatrixFilter", highlight(1)}});
}

void ToolTipInfo::optionMouseOut(rt::MouseEvent& e) {
    auto* entry = e.currentTargetAs<rt::DisplayObject>();
    if (!entry) return;
    auto ref = entry->self<rt::DisplayObject>();
    TweenMax::killTweensOf(ref);
    TweenMax::to(ref, 0, {{u"colorMatrixFilter", highlight(0)}});
}

void ToolTipInfo::optionMouseClick(rt::MouseEvent&) { removeEvent(rt::null); }

// A shown tip fades out and is removed by hideComplete. A second call during that fade finds
// _isShow false and takes the other branch, which removes the tip at once.
void ToolTipInfo::hide() {
    if (_isShow) {
        _isShow = false;
        TweenMax::killTweensOf(self<ToolTipInfo>());
        fadeTo(0, 0.2, &ToolTipInfo::hideComplete, false);
        removeStageMove();
    } else {
        setAlpha(0);
        setVisible(false);
        hideComplete();
    }
}

void ToolTipInfo::hideComplete() {
    // Off its layer, the tip follows nothing and closes on no click.
    addOrRemoveOnStageMoveHandler(false);
    if (auto p = parent()) p->removeChild(self<ToolTipInfo>());
}

void ToolTipInfo::removeStageMove() {
    if (auto st = uiStage()) _stage.off(*st, rt::MouseEvent::MOUSE_MOVE, this, &ToolTipInfo::stageMouseMove);
}

void ToolTipInfo::addOrRemoveOnStageMoveHandler(bool flag) {
    auto st = uiStage();
    if (!st) return;
    if (flag) {
        _stage.on(*st, rt::MouseEvent::MOUSE_MOVE, this, &ToolTipInfo::stageMouseMove);
        _stage.on(*st, rt::MouseEvent::CLICK, this, &ToolTipInfo::stageClick);
    } else {
        _stage.clear();
    }
}

void ToolTipInfo::removeEvent(const rt::Value&) {
    // A delayed show still waiting must be cancelled, or it would fade the tip in again after this
    // close.
    if (timeOutId != 0) _timers.cancel(timeOutId);
    stopDrag();
    hide();
    addOrRemoveOnStageMoveHandler(false);
    addOrRemoveOptionEvent(false);
}

void ToolTipInfo::removeChatUserOptionEvent() {
    if (timeOutId != 0) _timers.cancel(timeOutId);
    stopDrag();
    TweenMax::to(self<ToolTipInfo>(), 0, {{u"autoAlpha", 0}});
    addOrRemoveOnStageMoveHandler(false);
    addOrRemoveOptionEvent(false);
    // hide comes last to settle _isShow and take the tip off its parent; for a shown tip the
    // removal still waits for hide's own delay and fade.
    hide();
}

// Brings the tip back to full alpha beside the pointer and restarts its display time through
// showComplete. With the stage listeners dropped, it stays where it was placed and no stage click
// closes it.
void ToolTipInfo::clearEvent() {
    if (timeOutId != 0) _timers.cancel(timeOutId);
    toTopLayer(self<ToolTipInfo>());
    modifyPosition();
    addOrRemoveOnStageMoveHandler(false);
    fadeTo(1, 0, &ToolTipInfo::showComplete, false);
}

}  // namespace game::module::gameUI
