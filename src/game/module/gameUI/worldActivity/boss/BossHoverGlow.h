#pragma once
// The HUD's hover glow (the boss views, the activity column's icons, the chat's notices), set
// at once: the yellow glow at alpha 1 on roll-over and 0 on roll-out.
#include "rt/BitmapFilter.h"
#include "rt/DynObject.h"
#include "rt/Object.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::gameUI::worldActivity::boss {

inline void hoverGlow(const rt::Ref<rt::Object>& target, double alpha) {
    if (!target) return;
    rt::tween::TweenMax::to(target, 0,
                            {{u"glowFilter", rt::Value(rt::tween::props({{u"color", 0xFCFF00},
                                                                         {u"alpha", alpha},
                                                                         {u"blurX", 5},
                                                                         {u"blurY", 5},
                                                                         {u"quality", rt::BitmapFilterQuality::HIGH},
                                                                         {u"strength", 3}}))}});
}

}  // namespace game::module::gameUI::worldActivity::boss
