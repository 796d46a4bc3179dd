/*
 * Builds TweenMax tweens, singly or as staggered groups, and offers kills and queries over the
 * engine's target index. The single factories go through the TweenLite templates with TweenMax as
 * the class. The group factories share makeAll(), which makes one tween per target, steps the
 * delay and hangs the group callback on one tween of the group. The kills and queries use
 * getIfAny(), so asking about tweens does not make an engine.
 */
#include "rt/tween/TweenMax.h"

#include <algorithm>
#include <cmath>

#include "rt/Array.h"
#include "rt/DisplayObject.h"
#include "rt/tween/TweenEngine.h"

namespace rt::tween {

RT_DEFINE_CLASS(TweenMax, "rt.tween.TweenMax") {}

Ref<TweenMax> TweenMax::to(const Ref<Object>& target, double duration, const TweenVars& vars) {
    return create<TweenMax>(target, duration, vars, Kind::To);
}

Ref<TweenMax> TweenMax::from(const Ref<Object>& target, double duration, const TweenVars& vars) {
    return create<TweenMax>(target, duration, vars, Kind::From);
}

Ref<TweenMax> TweenMax::fromTo(const Ref<Object>& target, double duration,
                               const TweenVars& fromVars, const TweenVars& toVars) {
    return create<TweenMax>(target, duration, toVars, Kind::FromTo, &fromVars);
}

Ref<TweenMax> TweenMax::delayedCall(double delay, const Ref<Function>& fn,
                                    const std::vector<Value>& params, bool useFrames) {
    return createDelayedCall<TweenMax>(delay, fn, Callback(), params, useFrames);
}

Ref<TweenMax> TweenMax::delayedCall(double delay, Callback fn, const std::vector<Value>& params,
                                    bool useFrames) {
    return createDelayedCall<TweenMax>(delay, nullptr, std::move(fn), params, useFrames);
}

TweenMax::Targets TweenMax::targetsOf(const Ref<Array>& targets) {
    Targets out;
    if (!targets) return out;
    for (const Value& v : targets->items())
        if (v.isObject()) out.push_back(v.asObject());
    return out;
}

namespace {

std::vector<Ref<TweenMax>> makeAll(const TweenMax::Targets& given, double duration,
                                   const TweenVars* fromVars, const TweenVars& vars, bool from,
                                   double stagger, Callback onCompleteAll,
                                   const std::vector<Value>& allParams) {
    TweenMax::Targets targets;
    // Nulls are dropped first so that they use up no stagger step: for a, null, b with no base
    // delay and stagger 0.5, the delays are 0 and 0.5. With no target left the result is empty and
    // onCompleteAll does not run.
    for (const Ref<Object>& t : given)
        if (t) targets.push_back(t);
    std::vector<Ref<TweenMax>> out;
    out.reserve(targets.size());
    if (!std::isfinite(stagger)) stagger = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        TweenVars v = vars;
        // With delay 1 and stagger -0.4, four targets get 1, 0.6, 0.2 and, raised from -0.2, 0.
        v.delay = vars.delay + static_cast<double>(i) * stagger;
        if (v.delay < 0) v.delay = 0;
        // The tweens share one duration, so the longest delay picks the tween: the last target for
        // a stagger of 0 or more, the first for a negative one.
        bool last = stagger >= 0 ? i + 1 == targets.size() : i == 0;
        if (last && onCompleteAll) {
            // The tween's own onComplete is kept and runs first with its own params; the group
            // call follows with allParams. Killing this tween before its end drops the group call
            // too.
            Callback own = v.onComplete;
            v.onComplete = Callback([own, all = onCompleteAll, allParams](const std::vector<Value>& params) {
                own(params);
                all(allParams);
            });
        }
        if (fromVars) out.push_back(TweenMax::fromTo(targets[i], duration, *fromVars, v));
        else if (from) out.push_back(TweenMax::from(targets[i], duration, v));
        else out.push_back(TweenMax::to(targets[i], duration, v));
    }
    return out;
}

}  // namespace

std::vector<Ref<TweenMax>> TweenMax::allTo(const Targets& targets, double duration,
                                           const TweenVars& vars, double stagger,
                                           Callback onCompleteAll,
                                           const std::vector<Value>& onCompleteAllParams) {
    return makeAll(targets, duration, nullptr, vars, false, stagger, std::move(onCompleteAll),
                   onCompleteAllParams);
}

std::vector<Ref<TweenMax>> TweenMax::allFrom(const Targets& targets, double duration,
                                             const TweenVars& vars, double stagger,
                                             Callback onCompleteAll,
                                             const std::vector<Value>& onCompleteAllParams) {
    return makeAll(targets, duration, nullptr, vars, true, stagger, std::move(onCompleteAll),
                   onCompleteAllParams);
}

std::vector<Ref<TweenMax>> TweenMax::allFromTo(const Targets& targets, double duration,
                                               const TweenVars& fromVars, const TweenVars& toVars,
                                               double stagger, Callback onCompleteAll,
                                               const std::vector<Value>& onCompleteAllParams) {
    return makeAll(targets, duration, &fromVars, toVars, false, stagger, std::move(onCompleteAll),
                   onCompleteAllParams);
}

void TweenMax::killChildTweensOf(const Ref<DisplayObject>& container, bool complete) {
    TweenEngine* e = TweenEngine::getIfAny();
    if (!container || !e) return;
    // References are gathered first because completing or killing a tween changes the map being
    // walked.
    std::vector<Ref<TweenLite>> list;
    for (const auto& [target, tweens] : e->byTarget()) {
        // Targets that are not display objects, such as a delayed call's Function, fail the cast
        // and are skipped. The container's own tweens are left alone.
        auto* d = dynamic_cast<const DisplayObject*>(target);
        if (!d || d == container.get() || !container->isSelfOrAncestorOf(d)) continue;
        for (TweenLite* t : tweens) list.push_back(t->self<TweenLite>());
    }
    // In the order the tweens were made.
    std::sort(list.begin(), list.end(), [](const Ref<TweenLite>& a, const Ref<TweenLite>& b) {
        // The map gives no fixed order, so the serials decide. Null references sort to the front
        // as equals, which keeps the ordering consistent, and the loop below skips them.
        return a && b ? a->serial() < b->serial() : static_cast<bool>(b);
    });
    for (const Ref<TweenLite>& t : list) {
        if (!t) continue;
        if (complete) t->complete();
        else t->kill();
    }
}

// Lists the registered tweens, so killed ones are left out. The references are strong, and the
// caller can keep them after the engine drops the tweens.
std::vector<Ref<TweenLite>> TweenMax::getTweensOf(const Ref<Object>& target) {
    std::vector<Ref<TweenLite>> out;
    TweenEngine* e = TweenEngine::getIfAny();
    if (!target || !e) return out;
    for (TweenLite* t : e->tweensOf(target.get())) out.push_back(t->self<TweenLite>());
    return out;
}

// Being registered is not enough: active() decides, so a target with tweens in the index can still
// give false.
bool TweenMax::isTweening(const Ref<Object>& target) {
    TweenEngine* e = TweenEngine::getIfAny();
    if (!target || !e) return false;
    for (TweenLite* t : e->tweensOf(target.get()))
        if (t->active()) return true;
    return false;
}

}  // namespace rt::tween
