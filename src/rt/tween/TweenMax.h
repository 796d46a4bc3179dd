#pragma once
// TweenLite with the kit's group calls: fromTo, the all... family over several targets,
// the queries and the kills by container.
//
//   TweenMax::allTo({hud, layer}, 1, {{u"autoAlpha", 0}}, 0.2, [this] { allHidden(); });
//
// allTo / allFrom / allFromTo make one tween per target (null targets are skipped), the
// i-th with delay + i * stagger; onCompleteAll runs once, after the onComplete of the tween
// that starts last (if that one is killed, it never runs).
#include <vector>

#include "rt/Forward.h"
#include "rt/tween/TweenLite.h"

namespace rt::tween {

class TweenMax : public TweenLite {
    RT_CLASS(TweenMax, TweenLite)
public:
    using TweenLite::TweenLite;

    static Ref<TweenMax> to(const Ref<Object>& target, double duration, const TweenVars& vars);
    static Ref<TweenMax> from(const Ref<Object>& target, double duration, const TweenVars& vars);
    static Ref<TweenMax> fromTo(const Ref<Object>& target, double duration,
                                const TweenVars& fromVars, const TweenVars& toVars);
    static Ref<TweenMax> delayedCall(double delay, const Ref<Function>& fn,
                                     const std::vector<Value>& params = {}, bool useFrames = false);
    static Ref<TweenMax> delayedCall(double delay, Callback fn,
                                     const std::vector<Value>& params = {}, bool useFrames = false);

    using Targets = std::vector<Ref<Object>>;
    // The objects of an array (other values are skipped).
    static Targets targetsOf(const Ref<Array>& targets);

    static std::vector<Ref<TweenMax>> allTo(const Targets& targets, double duration,
                                            const TweenVars& vars, double stagger = 0,
                                            Callback onCompleteAll = {},
                                            const std::vector<Value>& onCompleteAllParams = {});
    static std::vector<Ref<TweenMax>> allFrom(const Targets& targets, double duration,
                                              const TweenVars& vars, double stagger = 0,
                                              Callback onCompleteAll = {},
                                              const std::vector<Value>& onCompleteAllParams = {});
    static std::vector<Ref<TweenMax>> allFromTo(const Targets& targets, double duration,
                                                const TweenVars& fromVars, const TweenVars& toVars,
                                                double stagger = 0, Callback onCompleteAll = {},
                                                const std::vector<Value>& onCompleteAllParams = {});
    static std::vector<Ref<TweenMax>> allTo(const Ref<Array>& targets, double duration,
                                            const TweenVars& vars, double stagger = 0,
                                            Callback onCompleteAll = {},
                                            const std::vector<Value>& onCompleteAllParams = {}) {
        return allTo(targetsOf(targets), duration, vars, stagger, std::move(onCompleteAll), onCompleteAllParams);
    }
    static std::vector<Ref<TweenMax>> allFromTo(const Ref<Array>& targets, double duration,
                                                const TweenVars& fromVars, const TweenVars& toVars,
                                                double stagger = 0, Callback onCompleteAll = {},
                                                const std::vector<Value>& onCompleteAllParams = {}) {
        return allFromTo(targetsOf(targets), duration, fromVars, toVars, stagger,
                         std::move(onCompleteAll), onCompleteAllParams);
    }

    // Kills (or completes) the tweens of every descendant of container (not its own).
    static void killChildTweensOf(const Ref<DisplayObject>& container, bool complete = false);
    // The tweens of a target that the kit holds (running, waiting or paused).
    static std::vector<Ref<TweenLite>> getTweensOf(const Ref<Object>& target);
    // Does a tween of the target run now (started, not paused, not finished)?
    static bool isTweening(const Ref<Object>& target);
};

}  // namespace rt::tween
