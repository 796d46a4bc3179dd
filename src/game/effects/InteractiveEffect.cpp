/*
 * Switches a display object's filters and colour transform on pointer events. attach builds the
 * effect and calls reborn, which registers both listeners; their handlers pass the matching flags
 * to look, which sets the appearance anew. clear removes the listeners and resets the appearance,
 * and selected builds on clear and reborn.
 */
#include "game/effects/InteractiveEffect.h"

#include "game/effects/ASStyle.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"

namespace game::effects {

RT_DEFINE_CLASS(InteractiveEffect, "game.effects.InteractiveEffect") {
    c.var(u"overGlow", &InteractiveEffect::overGlow)
        .var(u"upGlow", &InteractiveEffect::upGlow)
        .var(u"upGlow2", &InteractiveEffect::upGlow2)
        .var(u"overGlow2", &InteractiveEffect::overGlow2)
        .var(u"overGray", &InteractiveEffect::overGray)
        .var(u"upGray", &InteractiveEffect::upGray);
}

rt::Ref<InteractiveEffect> InteractiveEffect::attach(const rt::Ref<rt::InteractiveObject>& target) {
    if (!target) return nullptr;
    // Key is private to the class, so outside code cannot build an effect directly and miss the
    // reborn call.
    auto effect = rt::make<InteractiveEffect>(Key{}, target);
    effect->reborn();
    return effect;
}

InteractiveEffect::InteractiveEffect(Key, const rt::Ref<rt::InteractiveObject>& target) : _target(target.shared()) {}

// Only listens and leaves the appearance alone, so an up flag set after attach first shows at the
// next ROLL_OUT.
void InteractiveEffect::reborn() {
    auto target = std::static_pointer_cast<rt::InteractiveObject>(_target.lock());
    if (!target) return;
    // The listeners hold the effect: it lives while its target holds them.
    auto self = this->self<InteractiveEffect>();
    target->addEventListener(rt::MouseEvent::ROLL_OVER, rt::ListenerId::key(this, u"over"),
                             [self](rt::Event& e) { self->mouseOverHandler(e); });
    target->addEventListener(rt::MouseEvent::ROLL_OUT, rt::ListenerId::key(this, u"out"),
                             [self](rt::Event& e) { self->mouseOutHandler(e); });
}

void InteractiveEffect::clear() {
    auto target = std::static_pointer_cast<rt::InteractiveObject>(_target.lock());
    if (!target) return;
    // The keys must match those given in reborn, as they are what identifies the lambdas
    // registered there.
    target->removeEventListener(rt::MouseEvent::ROLL_OVER, rt::ListenerId::key(this, u"over"));
    target->removeEventListener(rt::MouseEvent::ROLL_OUT, rt::ListenerId::key(this, u"out"));
    target->setFilterList({});
    target->setColorTransform(rt::ColorTransform());
}

void InteractiveEffect::selected(bool value) {
    auto keep = self<InteractiveEffect>();  // clear drops the listeners that may hold the last reference
    // Must come before the glow is set, because it empties the filter list.
    clear();
    if (value) {
        if (auto target = std::static_pointer_cast<rt::InteractiveObject>(_target.lock()))
            target->setFilterList({ASStyle::GLOW_FILTER()});
    } else {
        // The target stays plain until the next pointer event, even with the pointer already over
        // it.
        reborn();
    }
}

// Sets the whole filter list, so filters put on the target elsewhere do not outlast a pointer
// event. With the default flags, entering raises a channel of 100 to 140 and leaving brings it
// back.
void InteractiveEffect::look(bool gray, bool glow, bool bright) {
    auto target = std::static_pointer_cast<rt::InteractiveObject>(_target.lock());
    if (!target) return;
    std::vector<rt::Ref<rt::BitmapFilter>> filters;
    if (gray) filters.push_back(ASStyle::GRAY_FILTER());
    if (glow) filters.push_back(ASStyle::GLOW_FILTER());
    target->setFilterList(filters);
    target->setColorTransform(bright ? *ASStyle::COLOR_TRANSFORM() : rt::ColorTransform());
}

void InteractiveEffect::mouseOverHandler(rt::Event&) { look(overGray, overGlow2, overGlow); }

void InteractiveEffect::mouseOutHandler(rt::Event&) { look(upGray, upGlow2, upGlow); }

}  // namespace game::effects
