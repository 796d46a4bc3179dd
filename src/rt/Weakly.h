#pragma once
// Callbacks that hold their owner weakly, and a weak reference to an object.
//
//   postAppPay(*this, name, amount, rt::weakly(this, &VipPanel::completeFun));
//   loader->addEventListener(Event::COMPLETE, rt::weakly(this, &Panel::onLoaded));   // onLoaded(Event&)
//   res->load(rt::weakly(this, [this, row, token] { complete(*row, token); }));
//
// rt::weakly(owner, fn) is a callable taking whatever fn takes: it calls the member function
// on owner (or the callable fn) while the owner lives, and does nothing once it is gone. The
// owner is kept alive while the call runs, so the call may drop the last reference to it. The
// callable returns what fn returns; once the owner is gone, a value-initialised result.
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
            using R = std::invoke_result_t<F, O*, A...>;
            if (auto keep = life.lock()) return std::invoke(fn, owner, std::forward<A>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
    } else {
        return [life, fn = std::move(fn)]<class... A>(A&&... args)
            requires std::invocable<const F&, A...>
        {
            using R = std::invoke_result_t<const F&, A...>;
            if (auto keep = life.lock()) return std::invoke(fn, std::forward<A>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
    }
}

// T is an Object class (it may be incomplete where a Weak<T> is declared).
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    // The object as it is held now (null when it is not held by a Ref).
    Weak(T* object) : object_(object) {
        static_assert(std::is_base_of_v<Object, T>, "rt::Weak holds an Object");
        if (object) life_ = const_cast<Object*>(static_cast<const Object*>(object))->weak_from_this();
    }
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
    std::weak_ptr<Object> life_;
    T* object_ = nullptr;
};

}  // namespace rt
