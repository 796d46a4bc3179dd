/*
 * Builds glow settings in two forms: property objects for the glowFilter tween and ready
 * GlowFilter objects. The presets go through vars or softVars, and hover and light apply a glow to
 * a target directly. Each call creates new objects, so a caller may alter its result without
 * affecting others.
 */
#include "game/utils/Glow.h"

#include "rt/Array.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::utils::glow {

rt::Ref<rt::DynObject> vars(std::uint32_t color, double alpha, double blur, double strength, std::int32_t quality) {
    // Starting from softVars keeps both blur axes equal; strength and quality are added on top.
    auto g = softVars(color, alpha, blur);
    g->set(u"quality", rt::Value(quality));
    g->set(u"strength", rt::Value(strength));
    return g;
}

rt::Ref<rt::DynObject> softVars(std::uint32_t color, double alpha, double blur) {
    return rt::tween::props({{u"color", rt::Value(color)},
                             {u"alpha", rt::Value(alpha)},
                             {u"blurX", rt::Value(blur)},
                             {u"blurY", rt::Value(blur)}});
}

rt::Ref<rt::DynObject> attentionVars(double alpha) { return softVars(0xFFCC00, alpha, 30); }

rt::Ref<rt::DynObject> blinkVars() {
    auto g = softVars(0xFFFF00, 1, 3);
    // Strength is set here without quality, which is why this does not go through vars.
    g->set(u"strength", rt::Value(3));
    return g;
}

rt::Ref<rt::DynObject> pulseVars() { return vars(HOVER_COLOR, 1, 15, 2); }

rt::Ref<rt::DynObject> cardPulseVars() { return vars(0x00FFFF, 1, 10, 2); }

rt::Ref<rt::DynObject> shipVars(double alpha) { return vars(HOVER_COLOR, alpha, 4, 2); }

rt::Ref<rt::DynObject> pointVars(double alpha) { return vars(0x00FFFF, alpha, 2, 2); }

void hover(const rt::Ref<rt::Object>& target, double alpha, std::uint32_t color) {
    if (!target) return;
    // A duration of 0 applies the glow without a fade.
    rt::tween::TweenMax::to(target, 0, {{u"glowFilter", rt::Value(vars(color, alpha, 5, 3))}});
}

rt::Ref<rt::BitmapFilter> filter(double alpha, std::uint32_t color, double strength) {
    return rt::make<rt::GlowFilter>(color, alpha, 5, 5, strength, rt::BitmapFilterQuality::HIGH);
}

rt::Ref<rt::Array> filters(double alpha, std::uint32_t color, double strength) {
    auto list = rt::make<rt::Array>();
    list->push(rt::Value(filter(alpha, color, strength)));
    return list;
}

void light(const rt::Ref<rt::DisplayObject>& target, double alpha) {
    // This replaces the target's whole filter list, and alpha 0 still leaves one invisible glow in
    // it.
    if (target) target->setFilters(filters(alpha));
}

// The arguments after alpha are horizontal blur, vertical blur, strength and quality.
rt::Ref<rt::BitmapFilter> rarityFilter(std::uint32_t color) { return rt::make<rt::GlowFilter>(color, 0.6, 3, 3, 3, 3); }

rt::Ref<rt::BitmapFilter> rimFilter(std::uint32_t color) { return rt::make<rt::GlowFilter>(color, 1, 4, 4, 4, 4); }

}  // namespace game::utils::glow
