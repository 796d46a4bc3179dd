#pragma once
// The kit's tween call with durations in milliseconds: a linear ramp of the target's
// properties (plain members, or the tween plugins' names: "volume" and "pan" of a
// SoundChannel) over the tween kit, stepped on the frame clock.
//
//   kit::TweenUtil::to(channel, 1500, {{u"volume", 1}, {u"onComplete", [] { ... }}});
//
// A ramp of the same property of the same target takes over from a running one (the kit's
// automatic overwrite: the older ramp stops where it is and its onComplete never runs). A
// ramp shorter than a frame ends on the next frame; a duration of 0 (or less) applies the end
// values and completes inside the call. The vars' own ease, when given, replaces the linear one.
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenVars.h"

namespace rt::kit {

class TweenUtil {
public:
    TweenUtil() = delete;

    static Ref<tween::TweenLite> to(const Ref<Object>& target, double durationMs, tween::TweenVars vars);
};

}  // namespace rt::kit
