#pragma once
// The common base of tweens and timelines: placement on a parent timeline, the playhead,
// repeats and yoyo, pausing and reversing, and the callbacks.
//
// Time. Every tween or timeline sits on a parent timeline at startTime (the parent's time
// at creation plus the delay). Root timelines follow the event loop: one in seconds of the
// loop clock (EventLoop::now() / 1000), one in frames (EventLoop::frameCount()) for
// useFrames; both advance on the loop's frame pulse (a frame hook), so a manual clock drives
// them exactly. A tween's total time runs from 0 to totalDuration = duration * (repeat + 1)
// + repeatDelay * repeat (infinite for repeat -1); within a cycle the local time runs 0 ..
// duration (held at the end during a repeat delay) and backwards on the odd cycles of a yoyo.
// Times within 1e-9 of the end count as the end.
//
// Callbacks, in this order within one render: onInit (first render ever, or after
// invalidate), onStart (the total time leaves 0, and at once for a zero-length tween),
// onUpdate (every render that changed something), then onComplete and the COMPLETE event
// (rt::Event::COMPLETE, dispatched on this object) when the end is reached, or
// onReverseComplete when a backward render reaches 0. A callback that kills the tween stops
// the rest. Completing detaches a tween from a root timeline (it is released); inside a
// user timeline it stays, so the timeline can play it again.
#include <cstdint>
#include <vector>

#include "rt/EventDispatcher.h"
#include "rt/tween/TweenVars.h"

namespace rt::tween {

class SimpleTimeline;
class TweenEngine;

class TweenCore : public EventDispatcher {
    RT_CLASS(TweenCore, EventDispatcher)
public:
    TweenCore(double duration, const TweenVars& vars);

    const TweenVars& vars() const { return vars_; }

    double delay() const { return delay_; }
    void setDelay(double d);
    double duration() const { return duration_; }
    virtual void setDuration(double d);
    // duration with repeats and repeat delays (infinity for repeat -1).
    double totalDuration() const;
    int repeat() const { return repeat_; }
    void setRepeat(int n);
    double repeatDelay() const { return repeatDelay_; }
    bool yoyo() const { return yoyo_; }
    void setYoyo(bool y) { yoyo_ = y; }
    bool useFrames() const { return useFrames_; }

    // The local time of the current cycle (0..duration) and the total time.
    double currentTime() const { return time_; }
    double totalTime() const { return totalTime_; }
    // The completed repeat cycles.
    int currentCycle() const { return cycle_; }
    // currentTime / duration (1 for a zero-length one that has rendered); setting it jumps
    // there within the current cycle.
    double progress() const;
    void setProgress(double p);
    double totalProgress() const;

    bool paused() const { return paused_; }
    void setPaused(bool p);
    bool reversed() const { return reversed_; }
    void setReversed(bool r);
    // Started, not finished, not paused, not killed.
    bool active() const;
    // Killed (or never placed): it renders no more.
    bool killed() const { return killed_; }
    double startTime() const { return startTime_; }
    SimpleTimeline* timeline() const { return timeline_; }
    // Creation order (unique within the run).
    std::uint64_t serial() const { return serial_; }

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    // resume() and play forwards.
    void play();
    // Plays backwards from where it is (resuming it when forceResume).
    void reverse(bool forceResume = true);
    // From the start (after the delay again when includeDelay); suppressEvents skips the
    // callbacks of the render at the start.
    void restart(bool includeDelay = false, bool suppressEvents = true);
    // Jumps to the end and runs onComplete (unless suppressEvents); skipRender leaves the
    // properties where they are.
    virtual void complete(bool skipRender = false, bool suppressEvents = false);
    // Stops for good: no more renders, no onComplete, released from the kit.
    virtual void kill();
    // Forgets the start values, read again on the next render.
    virtual void invalidate();

    // ---- engine ----
    // Renders at a total time (clamped to 0..totalDuration).
    virtual void renderTime(double totalTime, bool suppressEvents, bool force) = 0;
    // The parent's time at which this one would be at total time t now.
    void placeAt(double parentTime, double totalTime);
    // Called by the parent timeline for its clock.
    void renderFromParent(double parentTime);

protected:
    friend class SimpleTimeline;
    friend class TweenEngine;

    // Attaches to the root timeline of its kind (time or frames) when not on a timeline.
    void attachToRoot(double startTime);
    // Leaves the timeline it is on.
    void detach();
    // Completion, reverse completion and kill release what the kit holds (idempotent).
    virtual void onDeactivated() {}
    // The local time for a total time (sets cycle_), and whether it is the end.
    double cycleTime(double total, bool& isEnd);
    // Runs the end-of-render callbacks; false when killed meanwhile.
    bool fireCallbacks(double prevTotal, bool changed, bool isEnd, bool suppressEvents);
    void runCallback(const Callback& cb, const std::vector<Value>& params);

    TweenVars vars_;
    SimpleTimeline* timeline_ = nullptr;
    std::uint64_t serial_ = 0;
    std::uint32_t attachGen_ = 0;
    double startTime_ = 0;
    double delay_ = 0;
    double duration_ = 0;
    double repeatDelay_ = 0;
    double time_ = 0;
    double totalTime_ = 0;
    double pauseTime_ = 0;
    int repeat_ = 0;
    int cycle_ = 0;
    bool yoyo_ = false;
    bool useFrames_ = false;
    bool paused_ = false;
    bool reversed_ = false;
    bool killed_ = false;
    bool started_ = false;
    bool rendered_ = false;
    bool finished_ = false;
    bool skipApply_ = false;
};

}  // namespace rt::tween
