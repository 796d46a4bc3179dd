#pragma once
// TimelineLite as the game names it where it repeats or yoyos (repeat, repeatDelay and
// yoyo in its vars work the same on both).
#include "rt/tween/TimelineLite.h"

namespace rt::tween {

class TimelineMax : public TimelineLite {
    RT_CLASS(TimelineMax, TimelineLite)
public:
    using TimelineLite::TimelineLite;
    static Ref<TimelineMax> create(const TweenVars& vars = {});
};

}  // namespace rt::tween
