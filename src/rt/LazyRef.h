#pragma once
// LazyRef<T, Make>: a member reference made when it is first read. It holds either its object (a
// Ref<T>, null included) or the value the object is to be made from: the first read (->, *, get,
// ref, a test, a comparison, a copy) runs Make(source) once and keeps what it gave. An assignment
// sets the object and drops the source.
//
// A copy of a LazyRef makes the object first and shares it: two holders never make two objects of
// one source. The source (a decoded reply row, say) must not change while it waits, and Make
// must not throw: a LazyRef whose making failed reads as null. Reads are not synchronised: a
// LazyRef belongs to one thread.
#include <cstddef>
#include <type_traits>
#include <utility>

#include "rt/Object.h"
#include "rt/Value.h"

namespace rt {

// While an AtOnce lives on a thread, a LazyRef of that thread makes its object when it is told
// its source: for the checks that follow which value objects a reply's rows become as it is
// handled.
struct LazyRefs {
    static bool& atOnce();
    struct AtOnce {
        AtOnce() : was(atOnce()) { atOnce() = true; }
        ~AtOnce() { atOnce() = was; }
        AtOnce(const AtOnce&) = delete;
        AtOnce& operator=(const AtOnce&) = delete;
        bool was;
    };
};

template <class T, Ref<T> (*Make)(const Value& source)>
class LazyRef {
public:
    using element_type = T;
    static constexpr bool isLazyRef = true;

    LazyRef() = default;  // made: null
    LazyRef(std::nullptr_t) {}
    LazyRef(Ref<T> r) : ref_(std::move(r)) {}
    LazyRef(const LazyRef& o) : ref_(o.ref()) {}
    LazyRef& operator=(const LazyRef& o) {
        if (this != &o) set(o.ref());
        return *this;
    }
    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    LazyRef& operator=(const Ref<U>& r) {
        set(Ref<T>(r));
        return *this;
    }
    LazyRef& operator=(std::nullptr_t) {
        set(nullptr);
        return *this;
    }

    // The object is made from source when first read. An undefined source reads as null, which
    // Make is given too (a container member makes its empty one of it).
    void later(Value source) {
        ref_.reset();
        source_ = source.isUndefined() ? Value(null) : std::move(source);
        if (LazyRefs::atOnce()) ref();
    }
    // Not made yet.
    bool pending() const { return !source_.isUndefined(); }
    // The value it waits to be made from; null once made.
    const Value* source() const { return pending() ? &source_ : nullptr; }

    const Ref<T>& ref() const {
        if (pending()) {
            const Value source = std::move(source_);
            source_ = Value();
            ref_ = Make(source);
        }
        return ref_;
    }
    operator const Ref<T>&() const { return ref(); }
    template <class U, std::enable_if_t<!std::is_same_v<U, T> && std::is_convertible_v<T*, U*>, int> = 0>
    operator Ref<U>() const {
        return Ref<U>(ref());
    }

    T* operator->() const { return ref().operator->(); }
    T& operator*() const { return *ref(); }
    T* get() const { return ref().get(); }
    explicit operator bool() const { return static_cast<bool>(ref()); }
    bool isNull() const { return ref().isNull(); }
    const std::shared_ptr<T>& shared() const { return ref().shared(); }
    void reset() { set(nullptr); }

    template <class U>
    friend bool operator==(const LazyRef& a, const Ref<U>& b) {
        return a.get() == b.get();
    }
    friend bool operator==(const LazyRef& a, const LazyRef& b) { return a.get() == b.get(); }
    friend bool operator==(const LazyRef& a, std::nullptr_t) { return a.isNull(); }

private:
    void set(Ref<T> r) {
        ref_ = std::move(r);
        source_ = Value();
    }

    mutable Ref<T> ref_;
    mutable Value source_;  // undefined once made
};

}  // namespace rt
