/*
 * Keeps a single state value and picks from it the object that stands for the button. setEnabled
 * and pointerOver move the state; currentState turns it into an object that contentBounds and
 * shapeHit then question. contentHit goes its own way and asks the hitTestState object whatever is
 * shown.
 */
#include "rt/SimpleButton.h"

namespace rt {

RT_DEFINE_CLASS(SimpleButton, "flash.display.SimpleButton") {
    c.accessor(u"upState", &SimpleButton::upState, &SimpleButton::setUpState)
        .accessor(u"overState", &SimpleButton::overState, &SimpleButton::setOverState)
        .accessor(u"downState", &SimpleButton::downState, &SimpleButton::setDownState)
        .accessor(u"hitTestState", &SimpleButton::hitTestState, &SimpleButton::setHitTestState)
        .accessor(u"enabled", &SimpleButton::enabled, &SimpleButton::setEnabled)
        .accessor(u"useHandCursor", &SimpleButton::useHandCursor, &SimpleButton::setUseHandCursor)
        .constructible();
}

SimpleButton::SimpleButton(Ref<DisplayObject> upState, Ref<DisplayObject> overState,
                           Ref<DisplayObject> downState, Ref<DisplayObject> hitTestState)
    : up_(std::move(upState)), over_(std::move(overState)), down_(std::move(downState)),
      hit_(std::move(hitTestState)) {}

void SimpleButton::setEnabled(bool e) {
    enabled_ = e;
    // Drops an over or down look at once; enabling again shows up until the next pointerOver call.
    if (!e) state_ = State::Up;
}

Ref<DisplayObject> SimpleButton::currentState() const {
    switch (state_) {
        case State::Over: return over_;
        case State::Down: return down_;
        default: return up_;
    }
}

void SimpleButton::pointerOver(bool over, bool pressed) {
    if (!enabled_) {
        state_ = State::Up;
        return;
    }
    // pressed counts only together with over: (false, true) gives Up.
    state_ = over ? (pressed ? State::Down : State::Over) : State::Up;
}

Rectangle SimpleButton::contentBounds() const {
    Ref<DisplayObject> s = currentState();
    return s ? s->boundsUnder(s->localMatrix()) : Rectangle();
}

bool SimpleButton::contentHit(double x, double y) const {
    if (!hit_) return false;
    return hit_->parentToContent(x, y) && hit_->shapeHit(x, y);
}

bool SimpleButton::shapeHit(double x, double y) const {
    if (const Rectangle* sr = scrollRectPtr())
        if (!sr->contains(x, y)) return false;
    // Tests the shown state, not hit_, so it can differ from contentHit for the same point.
    Ref<DisplayObject> s = currentState();
    return s && s->parentToContent(x, y) && s->shapeHit(x, y);
}

}  // namespace rt
