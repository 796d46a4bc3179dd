/*
 * Makes a small, nearly invisible square that drags another sprite while the mouse is held on it.
 * A press starts the target's drag and listens on the stage, so a release outside the square still
 * ends it; removal or destruction during a drag ends it too.
 */
#include "game/ui/DragHitArea.h"

#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"

namespace game::ui {

RT_DEFINE_CLASS(DragHitArea, "game.ui.DragHitArea") {
    c.accessor(u"target", &DragHitArea::target, &DragHitArea::setTarget).constructible();
}

DragHitArea::DragHitArea(const rt::Ref<rt::Sprite>& target) : _target(target.shared()) {
    auto g = graphics();
    // Alpha 0.01 keeps the square practically unseen while there is still a filled shape for the
    // mouse to hit.
    g->beginFill(0, 0.01);
    g->drawRect(0, 0, 10, 10);
    g->endFill();
    _listeners.on(*this, rt::MouseEvent::MOUSE_DOWN, this, &DragHitArea::mouseDownHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &DragHitArea::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &DragHitArea::mouseOutHandler);
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &DragHitArea::removedFromStage);
}

DragHitArea::~DragHitArea() {  // _stageListeners drops the stage listeners
    if (auto t = target(); _dragging && t) t->stopDrag();
}

void DragHitArea::mouseOutHandler(rt::MouseEvent&) {}
void DragHitArea::mouseOverHandler(rt::MouseEvent&) {}

void DragHitArea::mouseDownHandler(rt::MouseEvent&) {
    // A second press without a release in between would otherwise register the stage handlers
    // twice.
    _stageListeners.clear();
    if (auto st = stage()) {
        _stageListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &DragHitArea::stageMouseUpHandler);
        _stageListeners.on(*st, rt::MouseEvent::MOUSE_MOVE, this, &DragHitArea::stageMouseMoveHandler);
    }
    _dragging = true;
    if (auto t = target()) t->startDrag();
}

// Asks for a redraw right after each move instead of at the next frame, which keeps the drag
// smooth.
void DragHitArea::stageMouseMoveHandler(rt::MouseEvent& e) { e.updateAfterEvent(); }

void DragHitArea::stageMouseUpHandler(rt::MouseEvent&) {
    if (stage()) _stageListeners.clear();
    _dragging = false;
    if (auto t = target()) t->stopDrag();
}

void DragHitArea::removedFromStage(rt::Event& e) {
    if (e.target() != this) return;
    _stageListeners.clear();
    // Without a running drag the target is left alone, since something else may be dragging it.
    if (!_dragging) return;
    _dragging = false;
    if (auto t = target()) t->stopDrag();
}

}  // namespace game::ui
