/*
 * Sequences children and plays them as one unit. Each added or removed child triggers a new
 * duration, the latest end among the children. A render clamps the total time, folds it into the
 * current cycle, renders the children at that local time and only then fires the timeline's own
 * callbacks.
 */
#include "rt/tween/TimelineLite.h"

#include <cmath>

#include "rt/tween/TimelineMax.h"
#include "rt/tween/TweenEngine.h"

namespace rt::tween {

RT_DEFINE_CLASS(TimelineLite, "rt.tween.TimelineLite") {}
RT_DEFINE_CLASS(TimelineMax, "rt.tween.TimelineMax") {}

TimelineLite::TimelineLite(const TweenVars& vars) : SimpleTimeline(vars) {}

template <class T>
Ref<T> TimelineLite::place(Ref<T> t) {
    // The start lies the timeline's delay after the root clock's present time; useFrames picks the
    // root and so the unit.
    SimpleTimeline& root = TweenEngine::getInstance()->root(t->useFrames());
    root.addChild(t, root.rawTime() + t->delay());
    return t;
}

Ref<TimelineLite> TimelineLite::create(const TweenVars& vars) { return place(make<TimelineLite>(vars)); }

Ref<TimelineMax> TimelineMax::create(const TweenVars& vars) { return place(make<TimelineMax>(vars)); }

Ref<TweenCore> TimelineLite::insert(const Ref<TweenCore>& child, double time) {
    if (!child || child.get() == this) return child;
    if (!std::isfinite(time)) time = 0;
    // Inserting at 2 a child with delay 0.5 starts it at 2.5.
    addChild(child, time + child->delay());
    return child;
}

Ref<TweenCore> TimelineLite::append(const Ref<TweenCore>& child, double offset) {
    updateDuration();
    return insert(child, duration_ + (std::isfinite(offset) ? offset : 0));
}

void TimelineLite::insertMultiple(const std::vector<Ref<TweenCore>>& children, double time,
                                  const String& align, double stagger) {
    if (!std::isfinite(time)) time = 0;
    if (!std::isfinite(stagger)) stagger = 0;
    bool sequence = align == u"sequence";
    double at = time;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Ref<TweenCore>& c = children[i];
        if (!c) continue;
        if (sequence) {
            insert(c, at);
            // The start is read back from the child, so its delay pushes the later ones too. From
            // time 0 with stagger 0.5, a child of length 1 puts the next at 1.5.
            at = c->startTime() + c->totalDuration() + stagger;
        } else {
            // A null entry is skipped but still uses up its index, leaving a gap of one stagger.
            insert(c, time + static_cast<double>(i) * stagger);
        }
    }
}

void TimelineLite::appendMultiple(const std::vector<Ref<TweenCore>>& children, double offset,
                                  const String& align, double stagger) {
    updateDuration();
    insertMultiple(children, duration_ + (std::isfinite(offset) ? offset : 0), align, stagger);
}

void TimelineLite::remove(const Ref<TweenCore>& child) { removeChild(child.get()); }

void TimelineLite::clear() {
    // getChildren() returns a copy, which matters because removing a child can compact children_
    // during the loop.
    for (const Ref<TweenCore>& c : getChildren()) removeChild(c.get());
}

void TimelineLite::childrenChanged() {
    durationDirty_ = true;
    updateDuration();
}

void TimelineLite::updateDuration() {
    if (!durationDirty_) return;
    durationDirty_ = false;
    double end = 0;
    for (const Entry& e : children_)
        if (holds(e)) end = std::max(end, e.core->startTime() + e.core->totalDuration());
    duration_ = end;
}

void TimelineLite::renderTime(double totalTime, bool suppressEvents, bool force) {
    if (killed_) return;
    updateDuration();
    double total = totalDuration();
    // Written this way, the test turns NaN into 0 as well as negative times.
    if (!(totalTime > 0)) totalTime = 0;
    if (totalTime > total) totalTime = total;
    // The first render goes through even at time 0, which lets an empty timeline complete.
    if (totalTime == totalTime_ && rendered_ && !force) return;
    Ref<TweenCore> keep = self<TweenCore>();
    double prevTotal = totalTime_, prevTime = time_;
    totalTime_ = totalTime;
    bool isEnd = false;
    time_ = cycleTime(totalTime, isEnd);
    if (!isEnd) finished_ = false;
    rendered_ = true;
    // A repeat that wraps from 1.9 to 0.1 also counts as going back, so the children render last
    // to first.
    renderChildren(time_, time_ < prevTime);
    // A child's callback may have killed this timeline.
    if (killed_) return;
    fireCallbacks(prevTotal, true, isEnd, suppressEvents);
}

}  // namespace rt::tween
