/*
 * Maps the thumb's travel on the track linearly to the content's travel past the display area. The
 * scroll position is held in the thumb's y alone, and moveContent derives the content's place from
 * it. Wheel, arrows and track presses go through moveThumb, which places the thumb and then calls
 * moveContent; in a drag the thumb is moved by startDrag and moveContent follows on each stage
 * move. change() must run first, as it sets the drag bounds and attaches the input.
 */
#include "game/components/VScrollBar.h"

#include <cmath>

#include "rt/Event.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/Timing.h"

namespace game::components {

RT_DEFINE_CLASS(VScrollBar, "game.components.VScrollBar") {
    c.var(u"repeatInterval", &VScrollBar::repeatInterval)
        .var(u"lineScrollSize", &VScrollBar::lineScrollSize)
        .var(u"arrowUp", &VScrollBar::arrowUp)
        .var(u"arrowDown", &VScrollBar::arrowDown)
        .var(u"track", &VScrollBar::track)
        .var(u"autoDisplay", &VScrollBar::autoDisplay)
        .var(u"repeatDelay", &VScrollBar::repeatDelay)
        .var(u"thumb", &VScrollBar::thumb)
        .var(u"content", &VScrollBar::content)
        .var(u"disArea", &VScrollBar::disArea)
        .setter(u"display", &VScrollBar::display)
        .constructible();
}

VScrollBar::VScrollBar() {
    _listeners.on(*this, rt::Event::REMOVED_FROM_STAGE, this, &VScrollBar::removedFromStage);
}

VScrollBar::~VScrollBar() {
    // The thumb is a shared reference and may outlive the bar, so a drag in progress is ended
    // here.
    if (_dragging && thumb) thumb->stopDrag();
}

void VScrollBar::init(const rt::Ref<rt::DisplayObject>& c, const rt::Ref<rt::DisplayObject>& area) {
    content = c;
    disArea = area;
    change();
}

void VScrollBar::change() {
    if (!content || !track || !thumb || !disArea) return;
    // The range of the thumb's top-left corner. Zero width keeps a drag vertical; a track at y 20,
    // 200 high, with a thumb of 40 lets y run from 20 to 180.
    _thumbRectangle = rt::make<rt::Rectangle>(thumb->x(), track->y(), 0, track->height() - thumb->height());
    const bool taller = content->height() > disArea->height();
    if (taller) {
        _inputListeners.on(*content, rt::MouseEvent::MOUSE_WHEEL, this, &VScrollBar::mouseWheelHandler);
        _inputListeners.on(*track, rt::MouseEvent::MOUSE_DOWN, this, &VScrollBar::trackMouseDown);
        _inputListeners.on(*thumb, rt::MouseEvent::MOUSE_DOWN, this, &VScrollBar::thumbMouseDown);
        if (arrowUp) _inputListeners.on(*arrowUp, rt::MouseEvent::MOUSE_DOWN, this, &VScrollBar::arrowMouseDown);
        if (arrowDown) _inputListeners.on(*arrowDown, rt::MouseEvent::MOUSE_DOWN, this, &VScrollBar::arrowMouseDown);
    } else {
        _inputListeners.clear();
        thumb->setY(track->y());
        content->setY(disArea->y());
    }
    if (autoDisplay) display(taller);
}

void VScrollBar::display(bool value) {
    if (track) track->setVisible(value);
    if (thumb) thumb->setVisible(value);
    if (arrowUp) arrowUp->setVisible(value);
    if (arrowDown) arrowDown->setVisible(value);
}

void VScrollBar::moveThumbToDown() {
    if (!track || !thumb) return;
    // The thumb's bottom to the track's end, also from a thumb that stands below a track just
    // shortened (moving its top there would scroll the content past its end).
    thumb->setY(rt::toInt32(track->y() + track->height() - thumb->height()));
    moveContent();
}

// With a track of 200 and a thumb of 40 the room is 160. For content of 500 in an area of 300, a
// thumb 80 below the track's top is halfway, so the content stands 100 above the area's y.
void VScrollBar::moveContent() {
    if (!content || !disArea || !thumb || !track) return;
    const double room = track->height() - thumb->height();
    const double boundsY = _thumbRectangle ? _thumbRectangle->y : track->y();
    if (!(room > 0)) {  // a thumb as tall as the track: nothing to scroll by
        content->setY(disArea->y());
        return;
    }
    content->setY(rt::toInt32(disArea->y() - (thumb->y() - boundsY) / room * (content->height() - disArea->height())));
}

// The target is where the thumb's leading edge should go: its bottom when the target lies below
// the thumb's top, otherwise its top. On a track from 0 to 200 with a thumb of 40 at 50, target
// 120 gives y 80, target 198 snaps to 160 and target 3 snaps to 0.
void VScrollBar::moveThumb(std::int32_t target) {
    if (!thumb || !track) return;
    double y;
    const double end = track->y() + track->height();
    if (target > thumb->y()) {
        y = rt::toInt32(target - thumb->height());
        if (y + thumb->height() + 5 > end) y = rt::toInt32(end - thumb->height());
    } else {
        y = target;
        if (target < track->y() + 5) y = rt::toInt32(track->y());
    }
    thumb->setY(y);
    moveContent();
}

// Downwards the thumb's height is added because moveThumb subtracts it again: a thumb of 40 at 50
// passes 96 and lands on 56, one step of 6.
void VScrollBar::arrowMoveThumb() {
    if (!thumb) return;
    if (_moveUp)
        moveThumb(rt::toInt32(thumb->y() - lineScrollSize));
    else
        moveThumb(rt::toInt32(thumb->y() + thumb->height() + lineScrollSize));
}

void VScrollBar::mouseWheelHandler(rt::MouseEvent& e) {
    // Only the sign of the delta counts; each wheel event moves one step, whatever its size.
    _moveUp = e.delta > 0;
    arrowMoveThumb();
}

// The bar's own mouseY, in the same coordinates as the y of the track and thumb, which are its
// children.
void VScrollBar::trackMouseDown(rt::MouseEvent&) { moveThumb(rt::toInt32(mouseY())); }

void VScrollBar::thumbMouseDown(rt::MouseEvent&) {
    thumb->startDrag(false, _thumbRectangle);
    _dragging = true;
    _dragListeners.clear();
    if (auto st = stage()) {
        _dragListeners.on(*st, rt::MouseEvent::MOUSE_MOVE, this, &VScrollBar::thumbMouseMove);
        _dragListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &VScrollBar::thumbMouseUp);
    }
}

void VScrollBar::thumbMouseMove(rt::MouseEvent&) {
    // Heights may have changed since the last move, so the bounds are refreshed before the content
    // is placed.
    change();
    moveContent();
}

void VScrollBar::thumbMouseUp(rt::MouseEvent&) { endDrag(); }

// Does nothing harmful without a drag, so removedFromStage can call it unconditionally.
void VScrollBar::endDrag() {
    _dragListeners.clear();
    if (_dragging && thumb) thumb->stopDrag();
    _dragging = false;
}

void VScrollBar::arrowMouseDown(rt::MouseEvent& e) {
    // The listener's arrow (its target may be a part of the arrow).
    _moveUp = arrowUp && e.currentTarget() == arrowUp.get();
    _time1 = rt::getTimer();
    _time2 = repeatDelay;
    arrowMoveThumb();
    // Drops a hold still registered from an earlier press, so only one repeat runs.
    _holdListeners.clear();
    _holdListeners.on(*this, rt::Event::ENTER_FRAME, this, &VScrollBar::arrowEnterFrame);
    if (auto st = stage()) _holdListeners.on(*st, rt::MouseEvent::MOUSE_UP, this, &VScrollBar::arrowMouseUp);
}

void VScrollBar::arrowEnterFrame(rt::Event&) {
    const std::int32_t now = rt::getTimer();
    if (now - _time1 < _time2) return;
    if (_time2 == repeatDelay) _time2 = repeatInterval;
    // The next wait counts from this frame, not from the moment the step was due, so a slow frame
    // delays later steps and is never made up by several at once.
    _time1 = now;
    arrowMoveThumb();
}

void VScrollBar::arrowMouseUp(rt::MouseEvent&) { _holdListeners.clear(); }

void VScrollBar::removedFromStage(rt::Event& e) {
    // Only the bar's own removal ends the hold and the drag, not an event whose target is another
    // object.
    if (e.target() != this) return;
    _holdListeners.clear();
    endDrag();
}

}  // namespace game::components
