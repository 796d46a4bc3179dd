/*
 * Forwards kill and resume to a tween, doing nothing for null.
 */
#include "rt/tween/Held.h"

#include "rt/tween/TweenCore.h"

namespace rt::tween::detail {

void killHeld(TweenCore* tween) {
    if (tween) tween->kill();
}

void resumeHeld(TweenCore* tween) {
    if (tween) tween->resume();
}

}  // namespace rt::tween::detail
