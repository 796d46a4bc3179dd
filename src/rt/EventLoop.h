#pragma once
// The one event loop of the client's thread: tasks, timers, frame pulses and I/O polling.
//
//   EventLoop& loop = EventLoop::current();            // made on first use (real clock)
//   EventLoop::install(std::make_unique<ManualClock>()) // tests (see tests/support)
//
// Turn order: posted tasks run first, in posting order; then timers and frame pulses in time
// order, equal times in scheduling order; I/O sources are polled between them. Every task,
// timer callback, frame listener and frame hook runs under a catch: an exception that escapes
// it is logged (stderr, or the log sink) and the loop goes on.
//
// Frame pulse (every 1000 / frameRate ms, first one a frame interval after the start):
//   1. ENTER_FRAME to every dispatcher with an ENTER_FRAME listener, in registration order;
//   2. the frame hooks (timelines, tweens), in registration order;
//   3. EXIT_FRAME to every dispatcher with an EXIT_FRAME listener.
// Dispatchers that start listening during a pulse are reached from the next pulse.
//
// The loop is single-threaded: call it from its own thread only. Singletons::reset() drops the
// current loop (pending tasks and timers are discarded); the next current() makes a new one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/Clock.h"
#include "rt/Object.h"

namespace rt {

class Event;
class EventDispatcher;

// A source of I/O completions (libcurl multi, sockets). poll() handles what is ready, waiting
// at most maxWaitMs for something to happen (0: do not wait). An inactive source is not polled.
class IoSource {
public:
    virtual ~IoSource();
    virtual void poll(int maxWaitMs) = 0;
    virtual bool active() const = 0;
};

class EventLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;  // 0 is never a timer
    using LogSink = std::function<void(const std::string& utf8)>;

    explicit EventLoop(std::unique_ptr<Clock> clock);
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;
    ~EventLoop();

    // The process's loop (used from the main thread only); made with a real clock on first use.
    static EventLoop& current();
    // The loop if there is one (for destructors: never makes one).
    static EventLoop* currentIfAny();
    // Replaces the current loop with a fresh one on this clock. A manual clock also drives
    // Date::now (until the loop goes away).
    static EventLoop& install(std::unique_ptr<Clock> clock);
    static EventLoop& installManual(double wallBase = ManualClock::kDefaultWallBase);

    Clock& clock() { return *clock_; }
    bool isManual() const { return clock_->isManual(); }
    // Milliseconds since the loop started.
    double now() const { return clock_->now(); }
    // A number unique to this loop within the process (stale handles compare it).
    std::uint64_t serial() const { return serial_; }

    // ---- tasks ----
    // Runs fn on a later turn (after the current task, before later timers).
    void post(Task fn);
    void callLater(Task fn) { post(std::move(fn)); }

    // ---- timers ----
    // A one-shot timer delayMs from now (negative and NaN count as 0).
    TimerId addTimer(double delayMs, Task fn);
    // Cancelling a fired, cancelled or unknown timer does nothing.
    void cancelTimer(TimerId id);
    bool hasTimer(TimerId id) const;
    std::size_t pendingTimers() const { return timerFns_.size(); }

    // setTimeout/setInterval ids: from 1, never reused by this loop; clearing a fired or unknown
    // id does nothing; either clear function clears either kind. Intervals below 1 ms run at
    // 1 ms; a late interval tick is not repeated to catch up.
    unsigned setTimeout(Task fn, double delayMs);
    unsigned setInterval(Task fn, double delayMs);
    void clearTimeout(unsigned id) { clearTimer(id); }
    void clearInterval(unsigned id) { clearTimer(id); }

    // ---- frames ----
    double frameRate() const { return frameRate_; }
    // Clamped to 0.01..1000 frames per second (NaN is ignored); the next pulse comes one new
    // interval after the last one.
    void setFrameRate(double fps);
    std::uint64_t frameCount() const { return frames_; }
    // Called by EventDispatcher as ENTER_FRAME / EXIT_FRAME listeners come and go.
    void addFrameListener(EventDispatcher* d, bool exitFrame);
    void removeFrameListener(EventDispatcher* d, bool exitFrame);
    // A per-frame step between ENTER_FRAME and EXIT_FRAME; one hook per key (a new fn for a
    // key replaces the old one and keeps its place).
    void addFrameHook(const void* key, Task fn);
    void removeFrameHook(const void* key);
    bool hasFrameHook(const void* key) const;

    // ---- I/O ----
    // Not owned; remove it before destroying it.
    void addIoSource(IoSource* source);
    void removeIoSource(IoSource* source);

    // ---- driving ----
    // Manual clock: runs every task, timer and frame due up to now + ms in time order,
    // moving the clock to each one's time, polling I/O without waiting as it goes; ends at
    // now + ms. Throws IllegalOperationError on a real clock or when called re-entrantly.
    void advance(double ms);
    // Runs tasks, due timers and frames and polls I/O (short real waits) until pred() is true
    // or realTimeLimitMs of real time have passed; returns pred(). A manual clock does not
    // move (only what is due at its current time runs), and on it runUntil returns at once
    // when nothing could change any more (no task left and no active I/O source).
    bool runUntil(const std::function<bool()>& pred, int realTimeLimitMs);
    // Real clock: runs until stop().
    void run();
    void stop() { stopping_ = true; }

    // Errors escaping tasks, timers and listeners go here (default: stderr).
    void setLogSink(LogSink sink) { logSink_ = std::move(sink); }
    // Runs fn under the loop's catch (what the loop does for each task).
    void runGuarded(const Task& fn);

private:
    // setTimeout / setInterval: a public id for a one-shot or repeating callback.
    unsigned addPublicTimer(Task fn, double delayMs, bool repeat);
    struct Due {
        double at;
        std::uint64_t seq;
        TimerId id;
    };
    struct DueLater {
        bool operator()(const Due& a, const Due& b) const {
            return a.at != b.at ? a.at > b.at : a.seq > b.seq;
        }
    };
    struct Interval {
        TimerId timer = 0;
        double delay = 0;
        bool repeat = false;
        std::shared_ptr<Task> fn;
    };
    struct FrameHook {
        const void* key;
        std::shared_ptr<Task> fn;
    };

    TimerId schedule(double at, Task fn);
    void clearTimer(unsigned id);
    void armInterval(unsigned id);
    void scheduleFrame(double at);
    void frame();
    void broadcast(std::vector<EventDispatcher*>& list, bool& dirty, bool exitFrame, Event& ev);
    void compact(std::vector<EventDispatcher*>& list, bool exitFrame);
    bool drainTasks();
    // Runs the earliest timer if due at or before t; false when none.
    bool runDueTimer(double t);
    bool anyIoActive() const;
    void pollIo(int maxWaitMs);
    void logError(const std::string& what);

    std::unique_ptr<Clock> clock_;
    std::uint64_t serial_;
    std::vector<Task> tasks_;
    std::vector<Due> heap_;
    std::unordered_map<TimerId, Task> timerFns_;
    std::uint64_t seq_ = 0;
    TimerId nextTimer_ = 1;
    std::unordered_map<unsigned, Interval> intervals_;
    unsigned nextPublicId_ = 1;

    double frameRate_ = 20;
    double lastFrameAt_ = 0;
    TimerId frameTimer_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<EventDispatcher*> enterFrame_, exitFrame_;
    bool enterDirty_ = false, exitDirty_ = false;
    std::vector<FrameHook> hooks_;
    bool hooksDirty_ = false;
    Ref<Event> enterEvent_, exitEvent_;

    std::vector<IoSource*> io_;
    bool ioDirty_ = false;

    bool advancing_ = false;
    bool stopping_ = false;
    bool ownsDateSource_ = false;
    LogSink logSink_;
};

}  // namespace rt
