#pragma once
// The guild battle's yellow glow (the forts under the pointer, the go-on button's pulse): a
// glow filter tween on target, at once for a duration of 0. extra adds tween settings (yoyo,
// repeat).
#include <initializer_list>

#include "game/utils/Glow.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/TweenMax.h"

namespace game::module::corps {

inline rt::Ref<rt::tween::TweenMax> corpsGlow(const rt::Ref<rt::DisplayObject>& target, double duration, double alpha,
                                              double blur, double strength,
                                              std::initializer_list<rt::tween::TweenVars::Entry> extra = {}) {
    if (!target) return nullptr;
    const auto glow = utils::glow::vars(utils::glow::HOVER_COLOR, alpha, blur, strength);
    rt::tween::TweenVars vars{{u"glowFilter", rt::Value(glow)}};
    for (const auto& entry : extra) vars.set(entry);
    return rt::tween::TweenMax::to(target, duration, vars);
}

}  // namespace game::module::corps
