/*
 * Keeps a record for each pending timeout or interval and ties it to a timer on the event loop.
 * add() gives the loop a callback that carries just the record's id; fire() looks the id up,
 * rearms or erases the record, then runs its function. Records count only while the loop whose
 * serial is in loop_ is current, and the next add() on another loop drops them.
 */
#include "rt/Timers.h"

#include <algorithm>
#include <cmath>

#include "rt/EventLoop.h"

namespace rt {

Timers::~Timers() { clear(); }

bool Timers::sameLoop() const {
    EventLoop* loop = EventLoop::currentIfAny();
    return loop && loop->serial() == loop_;
}

Timers::Id Timers::add(double ms, bool repeat, Fn fn) {
    EventLoop& loop = EventLoop::current();
    if (loop.serial() != loop_) {  // the old loop went with its timers
        records_.clear();
        loop_ = loop.serial();
    }
    if (!(ms > 0)) ms = 0;  // NaN too
    if (repeat && ms < 1) ms = 1;
    const Id id = next_++;
    const std::uint64_t timer = loop.addTimer(ms, [this, id] { fire(id); });
    records_.push_back(Record{id, timer, repeat ? ms : -1, std::make_shared<Fn>(std::move(fn))});
    return id;
}

void Timers::fire(Id id) {
    // Only a live Timers has loop timers: this object is still there.
    auto it = std::find_if(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
    if (it == records_.end()) return;
    std::shared_ptr<Fn> fn = it->fn;  // the call may destroy this object
    // Rearming or erasing comes before the call, so the function can cancel its own interval, and
    // no member is touched after it.
    if (it->interval >= 0)
        it->timer = EventLoop::current().addTimer(it->interval, [this, id] { fire(id); });
    else
        records_.erase(it);
    (*fn)();
}

void Timers::cancel(Id id) {
    auto it = std::find_if(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
    if (it == records_.end()) return;
    // On another loop the same number could name an unrelated timer.
    if (sameLoop()) EventLoop::current().cancelTimer(it->timer);
    records_.erase(it);
}

void Timers::clear() {
    // With the records moved out first, this object is already empty while their functions are
    // destroyed.
    std::vector<Record> records;
    records.swap(records_);
    if (!sameLoop()) return;
    EventLoop& loop = EventLoop::current();
    for (const Record& r : records) loop.cancelTimer(r.timer);
}

bool Timers::pending(Id id) const {
    if (!sameLoop()) return false;
    return std::any_of(records_.begin(), records_.end(), [id](const Record& r) { return r.id == id; });
}

std::size_t Timers::size() const { return sameLoop() ? records_.size() : 0; }

}  // namespace rt
