#pragma once
// Callbacks that hold their owner weakly, and a weak reference to an object.
//
//   postAppPay(*this, name, amount, rt::weakly(this, &VipPanel::completeFun));
//   loader->addEventListener(Event::COMPLETE, rt::weakly(this, &Panel::onLoaded));   // onLoaded(Event&)
//   res->load(rt::weakly(this, [this, row, token] { complete(*row, token); }));
//
// rt::weakly(owner, fn) is a callable taking whatever fn takes: it calls the member function
// on owner (or the callable fn) while the owner lives, and does nothing once it is gone. The
// owner is kept alive while the call runs, so the call may drop the last reference to it. A
// result of fn is dropped (the callable returns nothing).
//
// The owner must be held by a Ref (or another shared_ptr) when weakly() is called: in its
// constructor it is not yet, the callable could never call, and weakly() reports it (see
// rt/Untied.h; the test main fails the running test). Timeouts from a constructor go through
// the owner's rt::Timers, listeners through its rt::Connections.
//
// rt::Weak<T> holds an object weakly: lock() gives the object while it lives, null after.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "rt/Object.h"
#include "rt/Untied.h"

namespace rt {

namespace weak_detail {

template <class O>
concept SharedOwner = requires(O* o) { o->weak_from_this(); };

// The owner's weak reference (of the type weak_from_this gives).
template <SharedOwner O>
auto lifeOf(O* owner) {
    using Life = decltype(owner->weak_from_this());
    return owner ? owner->weak_from_this() : Life();
}

template <class W>
bool isSet(const W& life) {
    return life.owner_before(W()) || W().owner_before(life);
}

}  // namespace weak_detail

template <weak_detail::SharedOwner O, class F>
auto weakly(O* owner, F fn) {
    auto life = weak_detail::lifeOf(owner);
    if (owner && !weak_detail::isSet(life)) reportUntied("rt::weakly", typeid(O));
    if constexpr (std::is_member_function_pointer_v<F>) {
        return [life, owner, fn]<class... A>(A&&... args)
            requires std::invocable<F, O*, A...>
        {
            if (auto keep = life.lock()) std::invoke(fn, owner, std::forward<A>(args)...);
        };
    } else {
        return [life, fn = std::move(fn)]<class... A>(A&&... args)
            requires std::invocable<const F&, A...>
        {
            if (auto keep = life.lock()) std::invoke(fn, std::forward<A>(args)...);
        };
    }
}

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    // The object as it is held now (null when it is not held by a Ref).
    Weak(T* object) : life_(object ? weak_detail::lifeOf(object) : Life()), object_(object) {}
    Weak(const Ref<T>& object) : Weak(object.get()) {}

    // The object while it lives, else null.
    Ref<T> lock() const {
        auto keep = life_.lock();
        return keep ? Ref<T>(std::shared_ptr<T>(keep, object_)) : Ref<T>();
    }
    bool expired() const { return life_.expired(); }
    void reset() { *this = Weak(); }
    // The address it was made with (for comparison only; it may be gone).
    const T* address() const { return object_; }

private:
    using Life = decltype(std::declval<T*>()->weak_from_this());
    Life life_;
    T* object_ = nullptr;
};

}  // namespace rt
