/*
 * Holds the stage's own state: its size, the focused object, the running drag and the lazily made
 * input driver. Size changes funnel into setStageSize, which dispatches RESIZE, and focus changes
 * into setFocus, which dispatches the focus events. Dragging starts in beginDrag, moves the sprite
 * in followPointer and ends in endDrag, with pointerX_ and pointerY_ as the shared pointer
 * position. Focus and the dragged sprite are watched through weak pointers, so the stage does not
 * keep them alive.
 */
#include "rt/Stage.h"

#include <algorithm>
#include <cmath>

#include "rt/EventLoop.h"
#include "rt/FocusEvent.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"

namespace rt {

RT_DEFINE_CLASS(Stage, "flash.display.Stage") {
    c.accessor(u"stageWidth", &Stage::stageWidth, &Stage::setStageWidth)
        .accessor(u"stageHeight", &Stage::stageHeight, &Stage::setStageHeight)
        .getter(u"fullScreenWidth", &Stage::fullScreenWidth)
        .getter(u"fullScreenHeight", &Stage::fullScreenHeight)
        .accessor(u"frameRate", &Stage::frameRate, &Stage::setFrameRate)
        .accessor(u"focus", &Stage::focus, &Stage::setFocus)
        .accessor(u"align", &Stage::align, &Stage::setAlign)
        .accessor(u"scaleMode", &Stage::scaleMode, &Stage::setScaleMode)
        .accessor(u"quality", &Stage::quality, &Stage::setQuality)
        .accessor(u"displayState", &Stage::displayState, &Stage::setDisplayState)
        .accessor(u"stageFocusRect", &Stage::stageFocusRect, &Stage::setStageFocusRect);
}

Stage::Stage(Token) {
    stage_ = this;
    setName(String());
}

// The walk runs in the destructor body, while the base class still holds the children.
Stage::~Stage() {
    // Objects that outlive the stage must not point at it.
    struct Walk {
        static void run(DisplayObject& d) {
            d.stage_ = nullptr;
            if (DisplayObjectContainer* c = d.asContainer())
                for (const Ref<DisplayObject>& child : c->children()) run(*child);
        }
    };
    for (const Ref<DisplayObject>& child : children()) Walk::run(*child);
}

Ref<DisplayObject> Stage::mainDocument() const {
    // The remembered object counts while it is a direct child; once moved into another container
    // it gives way to the first child.
    auto main = std::dynamic_pointer_cast<DisplayObject>(mainDocument_.lock());
    if (main && main->parentPtr() == this) return Ref<DisplayObject>(main);
    return numChildren() > 0 ? children()[0] : Ref<DisplayObject>();
}

void Stage::setStageWidth(double w) { setStageSize(w, stageHeight_); }
void Stage::setStageHeight(double h) { setStageSize(stageWidth_, h); }

void Stage::setStageSize(double w, double h) {
    // Tested before the clamp because std::max(0.0, NaN) gives 0, which would collapse the stage
    // instead of ignoring the call.
    if (std::isnan(w) || std::isnan(h)) return;
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    if (w == stageWidth_ && h == stageHeight_) return;
    stageWidth_ = w;
    stageHeight_ = h;
    // Both fields are already set here, so a listener reads the new size. A size of (-5, 600)
    // arrives as 0 by 600.
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

double Stage::frameRate() const { return EventLoop::current().frameRate(); }
void Stage::setFrameRate(double fps) { EventLoop::current().setFrameRate(fps); }

InteractiveObject* Stage::focusPtr() const {
    auto p = focus_.lock();
    return p ? dynamic_cast<InteractiveObject*>(p.get()) : nullptr;
}

Ref<InteractiveObject> Stage::focus() const {
    return Ref<InteractiveObject>(std::dynamic_pointer_cast<InteractiveObject>(focus_.lock()));
}

void Stage::setFocus(const Ref<InteractiveObject>& obj) {
    Ref<InteractiveObject> old = focus();
    if (old == obj) return;
    // Stored before any event goes out: a FOCUS_OUT listener already sees the new focus.
    focus_ = obj ? std::weak_ptr<Object>(obj.shared()) : std::weak_ptr<Object>();
    if (old) {
        FocusEvent out(FocusEvent::FOCUS_OUT, true, false, obj);
        old->dispatchEvent(out);
    }
    // A FOCUS_OUT listener may have moved the focus again; that nested call sent its own events,
    // so obj gets no FOCUS_IN.
    if (obj && focus() == obj) {
        FocusEvent in(FocusEvent::FOCUS_IN, true, false, old);
        obj->dispatchEvent(in);
    }
}

// Clears the focus without dispatching FOCUS_OUT, and ends a drag inside the leaving subtree
// without touching dropTarget_.
void Stage::dropFocusIfWithin(DisplayObject& leaving) {
    if (InteractiveObject* f = focusPtr())
        if (leaving.isSelfOrAncestorOf(f)) focus_.reset();
    if (drag_.sprite && leaving.isSelfOrAncestorOf(drag_.sprite)) drag_ = Drag{};
}

InputDriver& Stage::input() {
    if (!input_) input_ = std::make_unique<InputDriver>(*this);
    return *input_;
}

void Stage::beginDrag(Sprite& s, bool lockCenter, const Rectangle* bounds) {
    drag_ = Drag{};
    drag_.sprite = &s;
    drag_.keep = s.weak_from_this();
    drag_.lockCenter = lockCenter;
    if (bounds) {
        Rectangle b = bounds->clone();
        // std::clamp in followPointer needs low <= high, so negative sizes are turned round: x
        // 100, width -40 becomes x 60, width 40.
        if (b.width < 0) { b.x += b.width; b.width = -b.width; }
        if (b.height < 0) { b.y += b.height; b.height = -b.height; }
        drag_.bounded = true;
        drag_.bounds = b;
    }
    // With lockCenter the offsets stay 0, which puts the origin on the pointer. Otherwise a sprite
    // at x 50 with the pointer at 42 gets offset 8 and lands at 68 when the pointer reaches 60.
    if (!lockCenter) {
        Point p(pointerX_, pointerY_);
        if (DisplayObjectContainer* par = s.parentPtr()) p = par->globalToLocal(p);
        drag_.offsetX = s.x() - p.x;
        drag_.offsetY = s.y() - p.y;
    }
    // Applies bounds and lockCenter at once, without waiting for the next pointer move.
    followPointer();
}

void Stage::endDrag(Sprite& s) {
    // Ending the drag of a sprite that is not the dragged one must leave the running drag alone.
    if (drag_.sprite != &s) return;
    DisplayObject* under = input().topObjectAt(pointerX_, pointerY_, &s);
    s.dropTarget_ = under ? under->weak_from_this() : std::weak_ptr<Object>();
    drag_ = Drag{};
}

void Stage::followPointer() {
    if (!drag_.sprite) return;
    // Locking both detects a destroyed sprite before the raw pointer is used and keeps it alive
    // until this method returns.
    auto keep = drag_.keep.lock();
    if (!keep) {
        drag_ = Drag{};
        return;
    }
    Sprite& s = *drag_.sprite;
    Point p(pointerX_, pointerY_);
    if (DisplayObjectContainer* par = s.parentPtr()) p = par->globalToLocal(p);
    double nx = p.x + drag_.offsetX, ny = p.y + drag_.offsetY;
    if (drag_.bounded) {
        // The bounds limit the sprite's origin, not its edges: with x 0 and width 100, a wanted x
        // of 130 becomes 100.
        nx = std::clamp(nx, drag_.bounds.x, drag_.bounds.right());
        ny = std::clamp(ny, drag_.bounds.y, drag_.bounds.bottom());
    }
    s.setX(nx);
    s.setY(ny);
    DisplayObject* under = input().topObjectAt(pointerX_, pointerY_, &s);
    s.dropTarget_ = under ? under->weak_from_this() : std::weak_ptr<Object>();
}

}  // namespace rt
