/*
 * Defaults the ease, raises negative durations to 0 and converts milliseconds to TweenLite's
 * seconds, 1500 becoming 1.5.
 */
#include "rt/kit/TweenUtil.h"

#include <algorithm>

#include "rt/tween/Ease.h"

namespace rt::kit {

Ref<tween::TweenLite> TweenUtil::to(const Ref<Object>& target, double durationMs, tween::TweenVars vars) {
    if (!vars.ease) vars.ease = tween::Linear::easeNone;
    return tween::TweenLite::to(target, std::max(0.0, durationMs) / 1000.0, vars);
}

}  // namespace rt::kit
