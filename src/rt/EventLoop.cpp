/*
 * Drives one thread's work by feeding three queues into a single turn: posted tasks, a
 * time-ordered heap of one-shot timers, and polled I/O sources. Frame pulses and public timeouts
 * or intervals are not separate mechanisms; both are built on the one-shot timers and re-arm
 * themselves. advance(), runUntil() and run() are the drivers, and they share one flag so that
 * they cannot nest. Lists that callbacks may change during a walk (frame listeners, hooks, I/O
 * sources) have entries nulled on removal and squeezed out before a later walk.
 */
#include "rt/EventLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "rt/Date.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/EventDispatcher.h"
#include "rt/Singletons.h"

namespace rt {

IoSource::~IoSource() = default;

namespace {

// Holds the owning pointer in a function-local static, so it is built on first use whatever the
// order of static initialisation.
std::unique_ptr<EventLoop>& currentSlot() {
    static std::unique_ptr<EventLoop> loop;
    return loop;
}
bool resetHookArmed = false;
std::atomic<std::uint64_t> nextSerial{1};

// The slot is emptied before the loop is destroyed, so currentIfAny() returns null for code that
// runs inside the destructor.
void dropCurrent() {
    std::unique_ptr<EventLoop> old = std::move(currentSlot());
    old.reset();  // destructors that look for the loop find none
}

// The flag keeps repeated install() calls from stacking up hooks. The hook clears it, so the first
// loop made after a reset registers again.
void armResetHook() {
    if (resetHookArmed) return;
    resetHookArmed = true;
    Singletons::onReset([] {
        resetHookArmed = false;
        dropCurrent();
    });
}

// Looks the loop up on each call instead of capturing one, so the date source holds no pointer to
// a loop that may be gone.
double loopWallNow() {
    if (EventLoop* loop = EventLoop::currentIfAny()) return loop->clock().wallNow();
    return RealClock().wallNow();
}

class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag, const char16_t* what) : flag_(flag) {
        // Throwing before the flag is set matters: the destructor does not run for a half-built
        // guard, so the outer driver's flag stays true.
        if (flag_) throw IllegalOperationError(what);
        flag_ = true;
    }
    ~ReentryGuard() { flag_ = false; }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

// ---- the current loop ------------------------------------------------------------------

EventLoop& EventLoop::current() {
    auto& slot = currentSlot();
    if (!slot) {
        slot = std::make_unique<EventLoop>(std::make_unique<RealClock>());
        armResetHook();
    }
    return *slot;
}

EventLoop* EventLoop::currentIfAny() { return currentSlot().get(); }

EventLoop& EventLoop::install(std::unique_ptr<Clock> clock) {
    if (!clock) clock = std::make_unique<RealClock>();
    // The old loop must go before the new one is built. A manual loop's destructor resets the Date
    // source, which would otherwise undo what the new loop's constructor had just set.
    dropCurrent();
    currentSlot() = std::make_unique<EventLoop>(std::move(clock));
    armResetHook();
    return *currentSlot();
}

EventLoop& EventLoop::installManual(double wallBase) {
    return install(std::make_unique<ManualClock>(wallBase));
}

EventLoop::EventLoop(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<RealClock>()),
      serial_(nextSerial.fetch_add(1)),
      enterEvent_(make<Event>(Event::ENTER_FRAME)),
      exitEvent_(make<Event>(Event::EXIT_FRAME)) {
    if (clock_->isManual()) {
        Date::setNowSource(&loopWallNow);
        ownsDateSource_ = true;
    }
    // At the default rate of 20 the first pulse is due at 1000 / 20 = 50 ms. scheduleFrame() reads
    // now(), so clock_ has to be set by this point.
    scheduleFrame(1000.0 / frameRate_);
}

// A zero slot means "not registered". Clearing it makes a later removeFrameListener() return
// early, and lets the dispatcher register with the next loop, since addFrameListener() ignores a
// dispatcher whose slot is set.
EventLoop::~EventLoop() {
    // Dispatchers outlive the loop's registry: they must not call back into it.
    for (EventDispatcher* d : enterFrame_)
        if (d) d->enterFrameSlot_ = 0;
    for (EventDispatcher* d : exitFrame_)
        if (d) d->exitFrameSlot_ = 0;
    enterFrame_.clear();
    exitFrame_.clear();
    if (ownsDateSource_) Date::setNowSource(nullptr);
}

// ---- errors ----------------------------------------------------------------------------

void EventLoop::logError(const std::string& what) {
    std::string line = "Uncaught exception in the event loop: " + what;
    if (logSink_) {
        logSink_(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// An empty fn is caught here as well: calling it throws std::bad_function_call, which is logged
// like any other std::exception.
void EventLoop::runGuarded(const Task& fn) {
    try {
        fn();
    } catch (const Error& e) {
        logError(e.what());
    } catch (const std::exception& e) {
        logError(e.what());
    } catch (...) {
        logError("unknown exception");
    }
}

// ---- tasks -----------------------------------------------------------------------------

void EventLoop::post(Task fn) {
    if (fn) tasks_.push_back(std::move(fn));
}

// Runs whole batches until a batch posts nothing new. Tasks posted by a running task go into the
// emptied tasks_, so the vector being walked never reallocates, and they run in the next round of
// the same call.
bool EventLoop::drainTasks() {
    bool ran = false;
    while (!tasks_.empty()) {
        std::vector<Task> batch;
        batch.swap(tasks_);
        for (Task& t : batch) runGuarded(t);
        ran = true;
    }
    return ran;
}

// ---- timers ----------------------------------------------------------------------------

EventLoop::TimerId EventLoop::schedule(double at, Task fn) {
    TimerId id = nextTimer_++;
    timerFns_.emplace(id, std::move(fn));
    // Cancelled entries stay in the heap until they surface; drop them when they dominate.
    if (heap_.size() > 64 && heap_.size() > 2 * timerFns_.size()) {
        std::erase_if(heap_, [this](const Due& d) { return !timerFns_.count(d.id); });
        std::make_heap(heap_.begin(), heap_.end(), DueLater{});
    }
    heap_.push_back(Due{at, seq_++, id});
    std::push_heap(heap_.begin(), heap_.end(), DueLater{});
    return id;
}

EventLoop::TimerId EventLoop::addTimer(double delayMs, Task fn) {
    // Written as a negated comparison so that NaN, which fails every comparison, also becomes 0.
    if (!(delayMs > 0)) delayMs = 0;
    return schedule(now() + delayMs, std::move(fn));
}

void EventLoop::cancelTimer(TimerId id) { timerFns_.erase(id); }

bool EventLoop::hasTimer(TimerId id) const { return timerFns_.count(id) != 0; }

// Cancelled entries at the front are discarded even when they are not yet due, so after a false
// return the front, if there is one, is a live timer.
bool EventLoop::runDueTimer(double t) {
    while (!heap_.empty()) {
        const Due top = heap_.front();
        auto it = timerFns_.find(top.id);
        if (it == timerFns_.end()) {  // cancelled
            std::pop_heap(heap_.begin(), heap_.end(), DueLater{});
            heap_.pop_back();
            continue;
        }
        if (top.at > t) return false;
        std::pop_heap(heap_.begin(), heap_.end(), DueLater{});
        heap_.pop_back();
        // The function is moved out and its entry erased before the call, so the callback may add
        // or cancel timers freely, and hasTimer() is already false for its own id.
        Task fn = std::move(it->second);
        timerFns_.erase(it);
        // A manual clock moves to the due time first, so delays started in the callback count from
        // that moment and not from the end of the advance.
        if (clock_->isManual()) static_cast<ManualClock&>(*clock_).set(top.at);
        runGuarded(fn);
        return true;
    }
    return false;
}

unsigned EventLoop::addPublicTimer(Task fn, double delayMs, bool repeat) {
    unsigned id = nextPublicId_++;
    // Zero is skipped if the counter wraps, so it is not handed out as an id.
    if (nextPublicId_ == 0) nextPublicId_ = 1;
    // The entry must exist before armInterval(), which looks it up by id and stores the underlying
    // timer id in it.
    intervals_[id] = Interval{0, delayMs, repeat, std::make_shared<Task>(std::move(fn))};
    armInterval(id);
    return id;
}

unsigned EventLoop::setTimeout(Task fn, double delayMs) { return addPublicTimer(std::move(fn), delayMs, false); }

unsigned EventLoop::setInterval(Task fn, double delayMs) { return addPublicTimer(std::move(fn), delayMs, true); }

void EventLoop::armInterval(unsigned id) {
    Interval& iv = intervals_[id];
    double d = iv.delay > 0 ? iv.delay : 0;  // NaN too
    // A repeating delay of 0.25 becomes 1, while a one-shot keeps 0.25. Without this floor, a zero
    // interval would stay due at the same manual time and advance() would never finish.
    if (iv.repeat && d < 1) d = 1;
    iv.timer = addTimer(d, [this, id] {
        auto it = intervals_.find(id);
        if (it == intervals_.end()) return;
        // This shared copy keeps the callable alive while it runs, even if the callback clears its
        // own id or the entry is erased below.
        std::shared_ptr<Task> fn = it->second.fn;
        if (it->second.repeat) {
            // Re-arming before the call lets clearInterval() inside the callback cancel the next
            // tick. The delay counts from now(), so on a real clock a tick 7 ms late shifts the
            // following ones by 7 ms.
            armInterval(id);  // the next tick a full interval after this one
        } else {
            intervals_.erase(it);
        }
        if (*fn) (*fn)();
    });
}

void EventLoop::clearTimer(unsigned id) {
    auto it = intervals_.find(id);
    if (it == intervals_.end()) return;
    cancelTimer(it->second.timer);
    intervals_.erase(it);
}

// ---- frames ----------------------------------------------------------------------------

void EventLoop::scheduleFrame(double at) {
    // Matters when the rate goes up: with the last pulse at 0, now at 500 and a new rate of 100,
    // the computed time is 10, so the pulse is set to 500 instead.
    if (at < now()) at = now();  // a late frame is not repeated to catch up
    frameTimer_ = schedule(at, [this] { frame(); });
}

void EventLoop::setFrameRate(double fps) {
    if (std::isnan(fps)) return;
    fps = std::clamp(fps, 0.01, 1000.0);
    frameRate_ = fps;
    cancelTimer(frameTimer_);
    // With the last pulse at 1000, changing from 20 to 40 at time 1020 moves the next pulse from
    // 1050 to 1025.
    scheduleFrame(lastFrameAt_ + 1000.0 / frameRate_);
}

void EventLoop::addFrameListener(EventDispatcher* d, bool exitFrame) {
    if (!d) return;
    std::uint32_t& slot = exitFrame ? d->exitFrameSlot_ : d->enterFrameSlot_;
    if (slot) return;
    auto& list = exitFrame ? exitFrame_ : enterFrame_;
    list.push_back(d);
    // The slot stores index + 1, leaving 0 free to mean "not registered".
    slot = static_cast<std::uint32_t>(list.size());
}

void EventLoop::removeFrameListener(EventDispatcher* d, bool exitFrame) {
    if (!d) return;
    std::uint32_t& slot = exitFrame ? d->exitFrameSlot_ : d->enterFrameSlot_;
    if (!slot) return;
    auto& list = exitFrame ? exitFrame_ : enterFrame_;
    std::size_t i = slot - 1;
    // The entry is nulled, not erased, so a broadcast in progress keeps its indexes and the other
    // dispatchers' slots stay right.
    if (i < list.size() && list[i] == d) list[i] = nullptr;
    (exitFrame ? exitDirty_ : enterDirty_) = true;
    slot = 0;
}

// Closes the gaps in place, keeping order, and renumbers the slots. From A, null, C with slots 1
// and 3, C moves to index 1 and gets slot 2.
void EventLoop::compact(std::vector<EventDispatcher*>& list, bool exitFrame) {
    std::size_t j = 0;
    for (EventDispatcher* d : list) {
        if (!d) continue;
        list[j++] = d;
        (exitFrame ? d->exitFrameSlot_ : d->enterFrameSlot_) = static_cast<std::uint32_t>(j);
    }
    list.resize(j);
}

void EventLoop::broadcast(std::vector<EventDispatcher*>& list, bool& dirty, bool exitFrame, Event& ev) {
    if (dirty) {
        compact(list, exitFrame);
        dirty = false;
    }
    // Dispatchers registered meanwhile wait for the next frame; removed ones are skipped.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Read by index each time, because a listener may register another dispatcher and make the
        // vector reallocate.
        EventDispatcher* d = list[i];
        if (d) runGuarded([d, &ev] { d->dispatchAtTarget(ev); });
    }
}

void EventLoop::addFrameHook(const void* key, Task fn) {
    if (!fn) return;
    for (FrameHook& h : hooks_) {
        // A hook with an empty fn was removed and awaits the sweep, so adding its key again
        // appends a new hook at the end instead of reviving the old place.
        if (h.key == key && h.fn) {
            h.fn = std::make_shared<Task>(std::move(fn));
            return;
        }
    }
    hooks_.push_back(FrameHook{key, std::make_shared<Task>(std::move(fn))});
}

void EventLoop::removeFrameHook(const void* key) {
    for (FrameHook& h : hooks_) {
        if (h.key == key && h.fn) {
            // Only the function is dropped here; frame() may be walking hooks_ by index, and it
            // erases the empty entries before its next walk.
            h.fn.reset();
            hooksDirty_ = true;
        }
    }
}

bool EventLoop::hasFrameHook(const void* key) const {
    for (const FrameHook& h : hooks_)
        if (h.key == key && h.fn) return true;
    return false;
}

void EventLoop::frame() {
    lastFrameAt_ = now();
    ++frames_;
    // The next pulse is scheduled before any listener runs, so a setFrameRate() call from a
    // listener finds a pending timer to cancel and replace.
    scheduleFrame(lastFrameAt_ + 1000.0 / frameRate_);

    Ref<Event> enter = enterEvent_, exit = exitEvent_;  // kept while listeners run
    broadcast(enterFrame_, enterDirty_, false, *enter);

    if (hooksDirty_) {
        std::erase_if(hooks_, [](const FrameHook& h) { return !h.fn; });
        hooksDirty_ = false;
    }
    // Counted after ENTER_FRAME, so a hook added by one of its listeners runs in this same pulse,
    // while one added by another hook waits for the next.
    const std::size_t n = hooks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The copy keeps a hook's function alive if it removes or replaces itself while running.
        std::shared_ptr<Task> fn = hooks_[i].fn;
        if (fn) runGuarded(*fn);
    }

    broadcast(exitFrame_, exitDirty_, true, *exit);
}

// ---- I/O -------------------------------------------------------------------------------

void EventLoop::addIoSource(IoSource* source) {
    if (!source || std::find(io_.begin(), io_.end(), source) != io_.end()) return;
    io_.push_back(source);
}

void EventLoop::removeIoSource(IoSource* source) {
    for (IoSource*& s : io_)
        if (s == source) {
            // Nulled in place because a source may be removed from within a poll; pollIo() skips
            // the gap and erases it on its next call.
            s = nullptr;
            ioDirty_ = true;
        }
}

bool EventLoop::anyIoActive() const {
    for (IoSource* s : io_)
        if (s && s->active()) return true;
    return false;
}

void EventLoop::pollIo(int maxWaitMs) {
    if (ioDirty_) {
        std::erase(io_, nullptr);
        ioDirty_ = false;
    }
    // The wait goes to the first active source; the others are only checked.
    bool waited = false;
    const std::size_t n = io_.size();
    for (std::size_t i = 0; i < n; ++i) {
        IoSource* s = io_[i];
        if (!s || !s->active()) continue;
        // With two active sources and a limit of 10, the first gets poll(10) and the second
        // poll(0), so the total wait does not grow with the number of sources.
        int wait = waited ? 0 : std::max(0, maxWaitMs);
        waited = true;
        runGuarded([s, wait] { s->poll(wait); });
    }
}

// ---- driving ---------------------------------------------------------------------------

void EventLoop::advance(double ms) {
    if (!clock_->isManual())
        throw IllegalOperationError(u"EventLoop::advance needs a manual clock.");
    ReentryGuard guard(advancing_, u"EventLoop::advance called while the loop is running.");
    if (!(ms > 0)) ms = 0;
    auto& clock = static_cast<ManualClock&>(*clock_);
    // The end is fixed up front. From time 0 at 20 frames per second, advance(100) runs the pulses
    // at 50 and 100, and a 40 ms timer started by a callback at 30 still fires at 70.
    const double end = clock.now() + ms;
    for (;;) {
        drainTasks();
        if (!io_.empty()) {
            pollIo(0);
            drainTasks();
        }
        // One timer per round, so the tasks it posted and any ready I/O are handled before the
        // next timer.
        if (runDueTimer(end)) continue;
        clock.set(end);
        if (tasks_.empty()) break;
    }
}

bool EventLoop::runUntil(const std::function<bool()>& pred, int realTimeLimitMs) {
    ReentryGuard guard(advancing_, u"EventLoop::runUntil called while the loop is running.");
    using steady = std::chrono::steady_clock;
    // Measured on the steady clock, since a manual clock stands still here and could not end the
    // wait.
    const auto deadline = steady::now() + std::chrono::milliseconds(std::max(0, realTimeLimitMs));
    const bool manual = clock_->isManual();
    for (;;) {
        drainTasks();
        while (runDueTimer(now())) drainTasks();
        if (pred()) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady::now());
        // The remainder is truncated to whole milliseconds, so less than 1 ms counts as expired.
        // With a limit of 0, due work still runs once and pred() is checked before giving up.
        if (left.count() <= 0) return false;
        const bool io = anyIoActive();
        if (!io && tasks_.empty() && manual) return pred();  // nothing can change any more
        // Wait for I/O (or, on the real clock, for the next timer), a few milliseconds at most.
        int wait = static_cast<int>(std::min<long long>(left.count(), 10));
        if (!manual && !heap_.empty()) {
            double untilDue = heap_.front().at - now();
            // Rounded up: with 2.3 ms to go, waiting 2 would wake too early and then spin on zero
            // waits until the timer is due.
            wait = std::clamp(static_cast<int>(std::ceil(untilDue)), 0, wait);
        }
        // pred() itself may have posted a task, which should not sit through a wait.
        if (!tasks_.empty()) wait = 0;
        if (io) {
            pollIo(wait);
        } else if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
}

void EventLoop::run() {
    if (clock_->isManual()) throw IllegalOperationError(u"EventLoop::run needs a real clock.");
    ReentryGuard guard(advancing_, u"EventLoop::run called while the loop is running.");
    // Clears any earlier request, so a stop() made before run() has no effect.
    stopping_ = false;
    while (!stopping_) {
        drainTasks();
        while (!stopping_ && runDueTimer(now())) drainTasks();
        // After stop() no further timer starts, but tasks already posted are still drained, since
        // drainTasks() does not look at the flag.
        if (stopping_) break;
        // The longest single wait. A nearer timer shortens it: one due in 12.2 ms gives 13.
        int wait = 100;
        if (!heap_.empty()) {
            double untilDue = heap_.front().at - now();
            wait = std::clamp(static_cast<int>(std::ceil(untilDue)), 0, wait);
        }
        if (!tasks_.empty()) wait = 0;
        if (anyIoActive()) {
            pollIo(wait);
        } else if (wait > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        }
    }
    stopping_ = false;
}

}  // namespace rt
