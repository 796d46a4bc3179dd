#include "rt/tween/Held.h"

#include "rt/tween/TweenCore.h"

namespace rt::tween::detail {

void killHeld(TweenCore* tween) {
    if (tween) tween->kill();
}

}  // namespace rt::tween::detail
