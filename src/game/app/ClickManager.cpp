/*
 * Plays a small clip wherever the stage is pressed. One clip is made on first demand and moved
 * between parents, and its own added and removed events attach the press listeners to its current
 * stage or drop them. addClickMc has to come first, since the other methods do nothing without a
 * clip.
 */
#include "game/app/ClickManager.h"

#include "assets/Symbols.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"

namespace game::app {

RT_DEFINE_CLASS(ClickManager, "game.app.ClickManager") {}

ClickManager::ClickManager(Token) {}

ClickManager::~ClickManager() {
    // Both groups are cleared before the clip is removed, so the removal does not call back into
    // onClipRemoved.
    stageListeners_.clear();
    listeners_.clear();
    if (_clickMc && _clickMc->parent()) _clickMc->parent()->removeChild(_clickMc);
}

void ClickManager::addClickMc(const rt::Ref<rt::DisplayObjectContainer>& parent) {
    if (!_clickMc) {
        _clickMc = assets::Symbols::create<rt::MovieClip>(CLICK_MC);
        if (!_clickMc) return;  // the library without ClickMc (logged): no feedback
        _clickMc->setName(u"clickMc");
        // The clip sits right under the pointer, so with the mouse enabled it would become the
        // target of presses meant for what lies below it.
        _clickMc->setMouseEnabled(false);
        _clickMc->setMouseChildren(false);
        listeners_.on(*_clickMc, rt::Event::ADDED_TO_STAGE, this, &ClickManager::onClipAdded);
        listeners_.on(*_clickMc, rt::Event::REMOVED_FROM_STAGE, this, &ClickManager::onClipRemoved);
    }
    parent->addChild(_clickMc);
    _clickMc->gotoAndStop(15);
    // Adding to a parent on stage may already have run this through onClipAdded. It clears before
    // it registers, so a repeat leaves one pair of listeners, not two.
    listenOnStage();
}

void ClickManager::addChild(const rt::Ref<rt::DisplayObjectContainer>& value) {
    // A display object has one parent at a time, so this takes the clip away from its previous
    // one.
    if (_clickMc) value->addChild(_clickMc);
}

void ClickManager::listenOnStage() {
    stageListeners_.clear();
    if (!_clickMc) return;
    auto stage = _clickMc->stage();
    if (!stage) return;
    stageListeners_.on(*stage, rt::MouseEvent::MOUSE_DOWN, this, &ClickManager::onClicK, true, PRIORITY);
    // A touch on the bare stage has the stage as its target, which capture listeners never see.
    stageListeners_.on(*stage, rt::MouseEvent::MOUSE_DOWN, this, &ClickManager::onStageTouch, false, PRIORITY);
}

void ClickManager::onStageTouch(rt::MouseEvent& e) {
    // Presses on the stage's descendants bubble up to this listener as well, and the capture
    // listener has already handled those; without the test they would restart the clip twice.
    if (e.target() == e.currentTarget()) onClicK(e);
}

void ClickManager::onClipAdded(rt::Event& e) {
    if (e.target() == _clickMc.get()) listenOnStage();
}

void ClickManager::onClipRemoved(rt::Event& e) {
    if (e.target() == _clickMc.get()) stageListeners_.clear();
}

void ClickManager::onClicK(rt::MouseEvent& e) {
    if (!_clickMc) return;
    // Stage coordinates are used as the clip's local position, so the parent needs the stage's
    // origin and scale for the clip to appear under the pointer.
    _clickMc->setX(e.stageX);
    _clickMc->setY(e.stageY);
    _clickMc->gotoAndPlay(1);
}

}  // namespace game::app
