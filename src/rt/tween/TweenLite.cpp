/*
 * Moves a target's properties and plugin values from start to end as its timeline renders it. A
 * factory makes the tween and calls start(), which places it on a root timeline, registers it with
 * the engine and may render at once. The first render runs init(), which turns the vars into Prop
 * and Plugin entries; a render then maps time to a ratio, and apply() writes the values. The
 * target is held strongly while the tween is registered; deactivation leaves a weak reference that
 * ensureActive() can lock again, except for a target the tween made itself.
 */
#include "rt/tween/TweenLite.h"

#include <algorithm>
#include <cmath>

#include "rt/DynObject.h"
#include "rt/Reflection.h"
#include "rt/tween/SimpleTimeline.h"
#include "rt/tween/TweenEngine.h"
#include "rt/tween/TweenMax.h"

namespace rt::tween {

RT_DEFINE_CLASS(TweenLite, "rt.tween.TweenLite") {}

namespace {

bool contains(const std::vector<String>& list, const String& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool intersects(const std::vector<String>& a, const std::vector<String>& b) {
    for (const String& n : a)
        if (contains(b, n)) return true;
    return false;
}

// Rescales the ratio for an entry retargeted part way, so it starts at 0 there and still ends at
// 1: with base 0.25, ratio 0.25 gives 0, 0.625 gives 0.5 and 1 gives 1. A base of 1 would divide
// by zero and has nothing left to run, so it gives the end.
double ratioFrom(double ratio, double base) {
    if (base == 0) return ratio;
    if (base >= 1) return 1;
    return (ratio - base) / (1 - base);
}

}  // namespace

TweenLite::TweenLite(const Ref<Object>& target, double duration, const TweenVars& vars)
    : TweenCore(duration, vars), target_(target), weak_(target.shared()), key_(target.get()) {
    if (!target) throw ArgumentError(u"Cannot tween a null object.");
}

TweenLite::~TweenLite() {
    if (engine_) engine_->remove(this, key_);
}

template <class T>
Ref<T> TweenLite::create(const Ref<Object>& target, double duration, const TweenVars& vars,
                         Kind kind, const TweenVars* fromVars) {
    Ref<T> t = make<T>(target, duration, vars);
    // The kind and start values must be set before start(), which reads them to decide on an
    // immediate render.
    t->runBackwards_ = kind == Kind::From;
    if (kind == Kind::FromTo && fromVars) {
        t->startVars_ = std::make_unique<TweenVars>(*fromVars);
        t->hasStartVars_ = true;
    }
    try {
        t->start();
    } catch (...) {
        t->kill();  // a tween that cannot start is not left behind
        throw;
    }
    return t;
}

// A delayed call is a zero-length tween that drives nothing and makes the call from onComplete. A
// negative or non-finite delay becomes 0, and start() then makes the call before returning.
template <class T>
Ref<T> TweenLite::createDelayedCall(double delay, const Ref<Function>& fn, Callback cb,
                                    const std::vector<Value>& params, bool useFrames) {
    TweenVars v;
    v.delay = std::isfinite(delay) && delay > 0 ? delay : 0;
    v.onComplete = fn ? Callback(fn) : std::move(cb);
    v.onCompleteParams = params;
    v.useFrames = useFrames;
    v.overwrite = OverwriteManager::NONE;
    v.immediateRender = false;
    // With a Function as target, killDelayedCallsTo() can find the call by its key. A Callback has
    // no such object, so a fresh DynObject takes its place, and ownsTarget_ keeps it from being
    // released on deactivation, as nothing else holds it.
    Ref<Object> target = fn ? Ref<Object>(fn) : Ref<Object>(make<DynObject>());
    Ref<T> t = make<T>(target, 0, v);
    t->ownsTarget_ = !fn;
    t->start();
    return t;
}

// The template bodies live in this source file, so TweenMax.cpp links against these
// instantiations; another tween class needs its own pair.
template Ref<TweenLite> TweenLite::create<TweenLite>(const Ref<Object>&, double, const TweenVars&, Kind, const TweenVars*);
template Ref<TweenMax> TweenLite::create<TweenMax>(const Ref<Object>&, double, const TweenVars&, Kind, const TweenVars*);
template Ref<TweenLite> TweenLite::createDelayedCall<TweenLite>(double, const Ref<Function>&, Callback, const std::vector<Value>&, bool);
template Ref<TweenMax> TweenLite::createDelayedCall<TweenMax>(double, const Ref<Function>&, Callback, const std::vector<Value>&, bool);

Ref<TweenLite> TweenLite::to(const Ref<Object>& target, double duration, const TweenVars& vars) {
    return create<TweenLite>(target, duration, vars, Kind::To);
}

Ref<TweenLite> TweenLite::from(const Ref<Object>& target, double duration, const TweenVars& vars) {
    return create<TweenLite>(target, duration, vars, Kind::From);
}

Ref<TweenLite> TweenLite::fromTo(const Ref<Object>& target, double duration,
                                 const TweenVars& fromVars, const TweenVars& toVars) {
    return create<TweenLite>(target, duration, toVars, Kind::FromTo, &fromVars);
}

Ref<TweenLite> TweenLite::delayedCall(double delay, const Ref<Function>& fn,
                                      const std::vector<Value>& params, bool useFrames) {
    return createDelayedCall<TweenLite>(delay, fn, Callback(), params, useFrames);
}

Ref<TweenLite> TweenLite::delayedCall(double delay, Callback fn, const std::vector<Value>& params,
                                      bool useFrames) {
    return createDelayedCall<TweenLite>(delay, nullptr, std::move(fn), params, useFrames);
}

void TweenLite::killTweensOf(const Ref<Object>& target, bool complete) {
    TweenEngine* e = TweenEngine::getIfAny();
    if (!target || !e) return;
    std::vector<Ref<TweenLite>> list;
    for (TweenLite* t : e->tweensOf(target.get())) list.push_back(t->self<TweenLite>());
    for (const Ref<TweenLite>& t : list) {
        if (!t) continue;
        if (complete) t->complete();
        else t->kill();
    }
}

void TweenLite::killDelayedCallsTo(const Ref<Function>& fn) { killTweensOf(fn, false); }

Ref<Object> TweenLite::target() const {
    if (target_) return target_;
    return Ref<Object>(weak_.lock());
}

void TweenLite::start() {
    const Ref<TweenEngine>& engine = TweenEngine::getInstance();
    // ALL_IMMEDIATE acts here, whatever the delay; AUTO waits for init().
    if (vars_.overwrite.value_or(OverwriteManager::AUTO) == OverwriteManager::ALL_IMMEDIATE)
        engine->killAllOf(key_, this);
    attachToRoot(engine->root(useFrames_).rawTime() + delay_);
    if (!ensureActive()) return;
    bool immediate = vars_.immediateRender.value_or(runBackwards_ || hasStartVars_);
    if (!paused_ && delay_ == 0 && totalDuration() == 0) {
        renderTime(0, false, true);
        return;
    }
    if (immediate) {
        // init() runs apart from the render so that onInit still fires although the render at 0
        // suppresses callbacks. It also reads the start values and overwrites other tweens now,
        // even when a delay is pending.
        init(false);
        if (!killed_) renderTime(0, true, true);
    }
}

bool TweenLite::ensureActive() {
    if (killed_) return false;
    if (engine_) return true;
    // A deactivated tween that is played again has just the weak reference left; locking it makes
    // the target strong before its key goes into the index.
    if (!target_) target_ = Ref<Object>(weak_.lock());
    if (!target_) {
        kill();
        return false;
    }
    engine_ = TweenEngine::getInstance().get();
    engine_->add(this, key_);
    return true;
}

void TweenLite::onDeactivated() {
    if (engine_) {
        // The key leaves the index before the target is let go, so the index holds no key to a
        // destroyed object.
        engine_->remove(this, key_);
        engine_ = nullptr;
    }
    if (!ownsTarget_) target_.reset();
}

void TweenLite::engineGone() {
    engine_ = nullptr;
    if (!ownsTarget_) target_.reset();
}

void TweenLite::addEntry(Object& obj, const String& name, const Value& value,
                         std::vector<Prop>& props, std::vector<Plugin>& plugins) {
    if (name == u"orientToBezier") return;  // read by the bezier plugins
    // A plugin has first claim on a name; when its init() declines, the name is tried as a plain
    // property.
    if (PluginFactory f = findPlugin(name)) {
        std::unique_ptr<TweenPlugin> p = f();
        if (p->init(obj, value, vars_)) {
            plugins.push_back(Plugin{std::move(p), 0});
            return;
        }
    }
    Prop p;
    p.name = name;
    const ClassInfo& info = obj.classInfo();
    double start;
    if (const MemberInfo* m = info.findMember(name)) {
        if (!m->readable || !m->writable || !m->get || !m->set)
            throw ReferenceError(u"Property " + name + u" of " + info.qualifiedName() +
                                 u" cannot be tweened: it is not readable and writable.");
        p.member = m;
        start = toNumber(m->get(obj));
    } else if (DynObject* d = obj.dynamicMembers()) {
        start = toNumber(d->get(name));
    } else {
        throw ReferenceError(u"Property " + name + u" not found on " + info.qualifiedName() +
                             u" and there is no default value.");
    }
    if (!std::isfinite(start)) start = 0;
    p.start = start;
    // For x at 20 with an end of 100, start is 20 and change is 80, so ratio 0.25 writes 40.
    p.change = tweenEndValue(value, start) - start;
    props.push_back(std::move(p));
}

void TweenLite::init(bool suppressEvents) {
    initialized_ = true;
    props_.clear();
    plugins_.clear();
    Object& obj = *target_;

    if (hasStartVars_) {
        // fromTo: the start values are set first, then the tween runs from them.
        std::vector<Prop> props;
        std::vector<Plugin> plugins;
        for (const auto& [name, value] : startVars_->props) addEntry(obj, name, value, props, plugins);
        for (Prop& p : props) {
            // start + change is the from value itself, so the entry is written as with ratio 1.
            // The local lists keep these entries out of the tween, and the loop over vars_.props
            // then reads the fresh values as its starts.
            Value v(p.start + p.change);
            if (p.member) p.member->set(obj, v);
            else if (DynObject* d = obj.dynamicMembers()) d->set(p.name, v);
        }
        for (Plugin& p : plugins) {
            p.plugin->render(obj, 1);
            p.plugin->finish(obj);
        }
    }
    for (const auto& [name, value] : vars_.props) addEntry(obj, name, value, props_, plugins_);
    // autoOverwrite() reads the names, so they must be current before it runs.
    rebuildNames();
    if (vars_.overwrite.value_or(OverwriteManager::AUTO) == OverwriteManager::AUTO && engine_)
        engine_->autoOverwrite(*this);
    if (!suppressEvents && !killed_) runCallback(vars_.onInit, vars_.onInitParams);
}

void TweenLite::rebuildNames() {
    names_.clear();
    for (const Prop& p : props_) names_.push_back(p.name);
    for (const Plugin& p : plugins_)
        for (const String& n : p.plugin->names()) names_.push_back(n);
}

// A plugin goes whole as soon as one of its names is taken. A tween that drove nothing gives
// false, so a delayed call is not killed for being empty.
bool TweenLite::takeProperties(const std::vector<String>& names) {
    bool had = !names_.empty();
    std::erase_if(props_, [&](const Prop& p) { return contains(names, p.name); });
    std::erase_if(plugins_, [&](const Plugin& p) { return intersects(p.plugin->names(), names); });
    rebuildNames();
    return had && names_.empty();
}

void TweenLite::apply(double ratio) {
    Object& obj = *target_;
    for (const Prop& p : props_) {
        Value v(p.start + p.change * ratioFrom(ratio, p.base));
        if (p.member) p.member->set(obj, v);
        else if (DynObject* d = obj.dynamicMembers()) d->set(p.name, v);
    }
    for (Plugin& p : plugins_) p.plugin->render(obj, ratioFrom(ratio, p.base));
}

void TweenLite::renderTime(double totalTime, bool suppressEvents, bool force) {
    if (killed_) return;
    double total = totalDuration();
    // The negated test also sends NaN to 0.
    if (!(totalTime > 0)) totalTime = 0;
    if (totalTime > total) totalTime = total;
    if (totalTime == totalTime_ && rendered_ && !force) return;
    // Callbacks and completion can drop the last outside reference, so the tween holds itself
    // until the render ends.
    Ref<TweenLite> keep = self<TweenLite>();
    if (!ensureActive()) return;

    double prevTotal = totalTime_;
    totalTime_ = totalTime;
    bool isEnd = false;
    time_ = cycleTime(totalTime, isEnd);
    if (!isEnd) finished_ = false;
    rendered_ = true;
    if (!initialized_) {
        init(suppressEvents);
        if (killed_) return;
    }
    double ratio;
    // The edges skip the ease, so the end is exactly 1, and a zero-length tween, where 0 >= 0
    // holds, lands on it without calling the ease with a zero duration.
    if (time_ >= duration_) ratio = 1;
    else if (time_ <= 0) ratio = 0;
    else ratio = (vars_.ease ? vars_.ease : defaultEase())(time_, 0, 1, duration_, vars_.easeParams);
    // The entries of from() start at the current value and end at the given one, so they play from
    // 1 to 0: x at 100 with a from value of 0 has change -100 and writes 0 first, 100 last.
    if (runBackwards_) ratio = 1 - ratio;
    lastRatio_ = ratio;
    if (!skipApply_) {
        apply(ratio);
        if (isEnd)
            for (Plugin& p : plugins_) p.plugin->finish(*target_);
    }
    // The end lets go of the target before onComplete runs: a target held by its tween alone
    // lives through its own callbacks.
    Ref<Object> holdTarget = target_;
    fireCallbacks(prevTotal, true, isEnd, suppressEvents);
}

// With the names gone too, other tweens find nothing to take until init() builds the entries
// again.
void TweenLite::invalidate() {
    initialized_ = false;
    props_.clear();
    plugins_.clear();
    names_.clear();
}

void TweenLite::updateTo(const TweenVars& vars, bool resetDuration) {
    for (const auto& [name, value] : vars.props) vars_.set(name, value);
    if (vars.ease) vars_.ease = vars.ease;
    if (vars.onInit) vars_.onInit = vars.onInit;
    if (vars.onStart) vars_.onStart = vars.onStart;
    if (vars.onUpdate) vars_.onUpdate = vars.onUpdate;
    if (vars.onComplete) vars_.onComplete = vars.onComplete;
    if (vars.onReverseComplete) vars_.onReverseComplete = vars.onReverseComplete;
    if (!vars.onCompleteParams.empty()) vars_.onCompleteParams = vars.onCompleteParams;
    if (killed_) return;
    if (resetDuration) {
        invalidate();
        restart(false, true);
        return;
    }
    // An uninitialized tween needs no more work here, as init() will read the merged vars.
    if (!initialized_ || finished_ || !ensureActive()) return;
    // Retarget the named values from where they stand, over the time left.
    Object& obj = *target_;
    std::vector<String> changed;
    for (const auto& [name, value] : vars.props) changed.push_back(name);
    takeProperties(changed);
    // Counted after the old entries are removed, so the indexes from here on belong to the new
    // ones.
    std::size_t firstProp = props_.size(), firstPlugin = plugins_.size();
    for (const auto& [name, value] : vars.props) addEntry(obj, name, value, props_, plugins_);
    double base = runBackwards_ ? 0 : lastRatio_;
    // For a forward tween at ratio 0.5, x standing at 50 and sent to 200 gets start 50, change 150
    // and base 0.5: ratio 0.75 then writes 125 and ratio 1 writes 200.
    for (std::size_t i = firstProp; i < props_.size(); ++i) props_[i].base = base;
    for (std::size_t i = firstPlugin; i < plugins_.size(); ++i) plugins_[i].base = base;
    rebuildNames();
}

}  // namespace rt::tween
