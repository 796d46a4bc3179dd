#pragma once
// The timeouts and intervals an object owns, cancelled when it goes away.
//
//   class Panel : public Sprite {
//   public:
//       Panel() { _timers.every(1000, this, &Panel::tick); }   // from the constructor too
//       void onShow() { _flash = _timers.after(500, this, &Panel::hideFlash); }
//       void onHide() { _timers.cancel(_flash); }
//   private:
//       rt::Timers::Id _flash = 0;
//       rt::Timers _timers;   // the last member: it goes first
//   };
//
// after(ms, owner, fn) calls fn once, ms from now; every(ms, owner, fn) every ms (below 1 ms
// at 1 ms; a late tick is not repeated to catch up), until cancelled. fn is a member function
// of owner taking nothing, or a callable taking nothing. A call runs while the Timers is alive:
// destroying it, clear() and cancel(id) cancel what it still holds, also from inside a call
// (the call under way finishes). When the owner is held by a Ref it is kept alive while its
// call runs. The owner is the object holding the Timers (or one that outlives it). Timers of an
// event loop that was replaced (Singletons::reset) are gone with it.
//
// A copy holds nothing (its owner is another object); assigning leaves both as they are.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "rt/Weakly.h"

namespace rt {

class Timers {
public:
    using Id = std::uint64_t;  // 0 is never a timer

    Timers() = default;
    Timers(const Timers&) {}
    Timers& operator=(const Timers&) { return *this; }
    ~Timers();

    template <class O, class F>
    Id after(double ms, O* owner, F fn) {
        return add(ms, false, call(owner, std::move(fn)));
    }
    template <class O, class F>
    Id every(double ms, O* owner, F fn) {
        return add(ms, true, call(owner, std::move(fn)));
    }

    // Cancelling 0, a fired or an unknown id does nothing.
    void cancel(Id id);
    // Cancels everything still pending.
    void clear();
    bool pending(Id id) const;
    // How many are pending.
    std::size_t size() const;

private:
    using Fn = std::function<void()>;
    struct Record {
        Id id;
        std::uint64_t timer;  // the loop's timer of the next call
        double interval;      // < 0 for a one-shot
        std::shared_ptr<Fn> fn;
    };

    template <class O, class F>
    static Fn call(O* owner, F fn) {
        static_assert(std::is_member_function_pointer_v<F> || std::is_invocable_v<const F&>,
                      "a timer calls a member function or a callable taking nothing");
        return [owner, fn = std::move(fn)] {
            [[maybe_unused]] auto keep = life(owner);
            if constexpr (std::is_member_function_pointer_v<F>)
                std::invoke(fn, owner);
            else
                std::invoke(fn);
        };
    }
    template <class O>
    static auto life(O* owner) {
        if constexpr (weak_detail::SharedOwner<O>)
            return weak_detail::lifeOf(owner).lock();
        else
            return nullptr;
    }

    Id add(double ms, bool repeat, Fn fn);
    void fire(Id id);
    // Drops the records of a loop that was replaced; false when there is no current loop.
    bool sameLoop() const;

    std::vector<Record> records_;
    std::uint64_t loop_ = 0;  // the serial of the loop holding the records
    Id next_ = 1;
};

}  // namespace rt
