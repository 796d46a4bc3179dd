/*
 * Holds the timing shared by tweens and timelines. Position follows from startTime_ on the
 * parent's clock, so seeking, reversing and resuming all work by moving that start. On each frame
 * renderFromParent() turns parent time into total time for renderTime(); an override such as the
 * timeline's folds it with cycleTime() and ends in fireCallbacks(). A finished tween leaves a root
 * timeline but stays in any other, ready to be replayed.
 */
#include "rt/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "rt/EventLoop.h"
#include "rt/tween/SimpleTimeline.h"
#include "rt/tween/TweenEngine.h"

namespace rt::tween {

RT_DEFINE_CLASS(TweenCore, "rt.tween.TweenCore") {}

namespace {
constexpr double kEndEpsilon = 1e-9;
}  // namespace

TweenCore::TweenCore(double duration, const TweenVars& vars) : vars_(vars) {
    static std::uint64_t serials = 0;
    serial_ = ++serials;
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0;
    delay_ = vars_.delay;
    repeat_ = vars_.repeat;
    repeatDelay_ = vars_.repeatDelay;
    yoyo_ = vars_.yoyo;
    useFrames_ = vars_.useFrames;
    paused_ = vars_.paused;
    reversed_ = vars_.reversed;
    if (vars_.onCompleteListener) addEventListener(Event::COMPLETE, vars_.onCompleteListener);
}

void TweenCore::setDelay(double d) {
    double nd = std::isfinite(d) && d > 0 ? d : 0;
    // Before the first start, a delay changed from 1 to 3 moves a start of 11 to 13; once started,
    // the position is left alone.
    if (timeline_ && !started_) startTime_ += nd - delay_;
    delay_ = nd;
}

void TweenCore::setDuration(double d) { duration_ = std::isfinite(d) && d > 0 ? d : 0; }

void TweenCore::setRepeat(int n) { repeat_ = n < 0 ? -1 : n; }

double TweenCore::totalDuration() const {
    if (repeat_ < 0) return std::numeric_limits<double>::infinity();
    // Pauses fall only between cycles: duration 2, repeat 3 and repeatDelay 0.5 give 2 * 4 + 0.5 *
    // 3 = 9.5.
    return duration_ * (repeat_ + 1) + repeatDelay_ * repeat_;
}

double TweenCore::progress() const {
    // A zero length has no ratio to give, so progress is 1 once finished and 0 before.
    if (duration_ == 0) return rendered_ && finished_ ? 1 : 0;
    return time_ / duration_;
}

double TweenCore::totalProgress() const {
    double total = totalDuration();
    if (!std::isfinite(total)) return 0;
    if (total == 0) return rendered_ && finished_ ? 1 : 0;
    return totalTime_ / total;
}

void TweenCore::setProgress(double p) {
    if (!std::isfinite(p)) return;
    p = std::clamp(p, 0.0, 1.0);
    double cycleStart = cycle_ * (duration_ + repeatDelay_);
    double local = duration_ * p;
    // Odd yoyo cycles play backwards, so the position is mirrored. With duration 2 and no
    // repeatDelay, p = 0.25 in cycle 1 gives local 1.5 and total 3.5, which cycleTime() folds back
    // to 0.5.
    if (yoyo_ && (cycle_ & 1)) local = duration_ - local;
    double total = cycleStart + local;
    // The start moves too, or the next frame would jump back to the old position.
    if (timeline_) placeAt(paused_ ? pauseTime_ : timeline_->rawTime(), total);
    renderTime(total, false, true);
}

void TweenCore::setPaused(bool p) {
    if (p == paused_) return;
    if (p) {
        pauseTime_ = timeline_ ? timeline_->rawTime() : 0;
        paused_ = true;
        return;
    }
    paused_ = false;
    if (!timeline_) return;
    // Skips the paused stretch: paused at 5 and resumed at 8, the start moves by 3 and the local
    // time is unchanged.
    startTime_ += timeline_->rawTime() - pauseTime_;
    // Nothing left to play (a zero-length tween, an empty timeline): it completes now.
    if (!killed_ && !finished_ && totalDuration() == 0) renderFromParent(timeline_->rawTime());
}

void TweenCore::setReversed(bool r) {
    if (r != reversed_) reverse(false);
}

bool TweenCore::active() const { return started_ && !finished_ && !paused_ && !killed_; }

void TweenCore::play() {
    // Turning comes before unpausing, so that placeAt() uses pauseTime_ and setPaused() then adds
    // the paused stretch once.
    if (reversed_) reverse(false);
    setPaused(false);
}

void TweenCore::reverse(bool forceResume) {
    if (killed_) return;
    // placeAt() reads the direction, so the flip comes first. The start of 0 given to
    // attachToRoot() is only a placeholder that placeAt() overwrites.
    reversed_ = !reversed_;
    if (!timeline_) attachToRoot(0);
    placeAt(paused_ ? pauseTime_ : timeline_->rawTime(), totalTime_);
    if (forceResume) setPaused(false);
}

void TweenCore::restart(bool includeDelay, bool suppressEvents) {
    // Clearing killed_ lets a killed tween play again.
    killed_ = false;
    reversed_ = false;
    paused_ = false;
    if (!timeline_) attachToRoot(0);
    if (!timeline_) return;
    startTime_ = timeline_->rawTime() + (includeDelay ? delay_ : 0);
    // The old position is wiped before rendering, so a timeline's render sees no move back to 0
    // and fires no onReverseComplete.
    totalTime_ = 0;
    time_ = 0;
    cycle_ = 0;
    started_ = false;
    finished_ = false;
    renderTime(0, suppressEvents, true);
}

void TweenCore::complete(bool skipRender, bool suppressEvents) {
    if (killed_ || finished_) return;
    if (!std::isfinite(totalDuration())) {
        // An endless tween ends at the end of its forward play.
        repeat_ = 0;
        yoyo_ = false;
    }
    if (!timeline_) attachToRoot(0);
    if (!timeline_) return;
    placeAt(paused_ ? pauseTime_ : timeline_->rawTime(), totalDuration());
    // Set only around this one render, so later renders apply values again.
    skipApply_ = skipRender;
    renderTime(totalDuration(), suppressEvents, true);
    skipApply_ = false;
}

void TweenCore::kill() {
    if (killed_) return;
    // Set before detaching, so a kill() reached again from the calls below returns at once.
    killed_ = true;
    detach();
    onDeactivated();
}

void TweenCore::invalidate() {}

void TweenCore::placeAt(double parentTime, double total) {
    // At parent time 10 and total 3, forward play starts at 7. Reversed with a total duration of 4
    // the start is 9, so at parent time 11 the total is 4 - 2 = 2.
    startTime_ = reversed_ ? parentTime - (totalDuration() - total) : parentTime - total;
}

void TweenCore::renderFromParent(double parentTime) {
    if (paused_ || killed_) return;
    double local = parentTime - startTime_;
    if (reversed_) {
        double total = totalDuration();
        local = std::isfinite(total) ? total - local : total;
    } else if (local < 0 && totalTime_ <= 0) {
        return;  // not started yet
    }
    renderTime(local, false, false);
}

void TweenCore::attachToRoot(double startTime) {
    SimpleTimeline& root = TweenEngine::getInstance()->root(useFrames_);
    Ref<TweenCore> me = self<TweenCore>();
    if (!me) return;
    root.addChild(me, startTime);
}

void TweenCore::detach() {
    if (SimpleTimeline* t = timeline_) {
        // Cleared first, because childLeft() may compact at once and drops entries by this
        // pointer.
        timeline_ = nullptr;
        t->childLeft();
    }
}

double TweenCore::cycleTime(double total, bool& isEnd) {
    double whole = totalDuration();
    // The tolerance absorbs rounding in parent time minus start, which could otherwise leave the
    // end just short of being reached.
    isEnd = std::isfinite(whole) && total >= whole - kEndEpsilon;
    if (repeat_ == 0 || duration_ == 0) {
        cycle_ = 0;
        if (isEnd) return duration_;
        return std::clamp(total, 0.0, duration_);
    }
    double cycleLength = duration_ + repeatDelay_;
    double local;
    if (isEnd) {
        // The end belongs to the last cycle, not the start of another; with yoyo and an odd repeat
        // the mirroring below then makes it local time 0.
        cycle_ = repeat_;
        local = duration_;
    } else {
        double c = std::floor(total / cycleLength);
        // Converting a double beyond the int range is undefined, so the count is capped; the local
        // time uses the uncapped c.
        cycle_ = c > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(c);
        local = total - c * cycleLength;
        // Within repeatDelay the cycle rests at its end: with duration 2 and delay 0.5, total 4.7
        // is cycle 1 at 2.2, held at 2.
        if (local > duration_ - kEndEpsilon) local = duration_;
    }
    if (yoyo_ && (cycle_ & 1)) local = duration_ - local;
    return local;
}

void TweenCore::runCallback(const Callback& cb, const std::vector<Value>& params) {
    if (cb) cb(params);
}

bool TweenCore::fireCallbacks(double prevTotal, bool changed, bool isEnd, bool suppressEvents) {
    // Callbacks may drop the last outside reference, so one is kept until the return. False means
    // the tween was killed.
    Ref<TweenCore> keep = self<TweenCore>();
    // isEnd is needed for zero-length tweens, whose total time stays 0.
    if (!started_ && (totalTime_ > 0 || isEnd)) {
        started_ = true;
        if (!suppressEvents) runCallback(vars_.onStart, vars_.onStartParams);
        if (killed_) return false;
    }
    if (changed && !suppressEvents) {
        runCallback(vars_.onUpdate, vars_.onUpdateParams);
        if (killed_) return false;
    }
    if (isEnd) {
        if (finished_) return !killed_;
        // Marked finished and detached before onComplete runs, so a restart() inside the callback
        // is not undone afterwards.
        finished_ = true;
        if (timeline_ && timeline_->isRoot()) detach();
        onDeactivated();
        if (!suppressEvents) {
            runCallback(vars_.onComplete, vars_.onCompleteParams);
            if (killed_) return false;
            if (hasEventListener(Event::COMPLETE)) dispatchEvent(make<Event>(Event::COMPLETE));
        }
        return !killed_;
    }
    if (totalTime_ <= 0 && prevTotal > 0) {
        // Back at the beginning, so onStart can fire again on the next forward play.
        started_ = false;
        if (reversed_) {
            if (timeline_ && timeline_->isRoot()) detach();
            onDeactivated();
        }
        if (!suppressEvents) runCallback(vars_.onReverseComplete, vars_.onReverseCompleteParams);
    }
    return !killed_;
}

}  // namespace rt::tween
