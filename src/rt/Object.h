#pragma once
// The object model: Ref<T> (a shared reference that throws instead of crashing on null)
// and Object, the base of every runtime and game class.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "rt/String.h"

namespace rt {

class ClassInfo;
template <class T>
class ClassBuilder;
class DynObject;

// Throws rt::TypeError "Cannot access a property or method of a null object reference."
[[noreturn]] void throwNullReference();

template <class T>
class Ref {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : p_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : p_(o.shared()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(std::shared_ptr<U> o) : p_(std::move(o)) {}

    T* operator->() const {
        if (!p_) throwNullReference();
        return p_.get();
    }
    T& operator*() const {
        if (!p_) throwNullReference();
        return *p_;
    }
    T* get() const { return p_.get(); }
    explicit operator bool() const { return static_cast<bool>(p_); }
    bool isNull() const { return !p_; }
    const std::shared_ptr<T>& shared() const { return p_; }
    void reset() { p_.reset(); }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.p_; }

private:
    std::shared_ptr<T> p_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

namespace detail {
// T can be reached from a U* by a plain static_cast (T is U or derived from it, not through a
// virtual base), and U has a dynamic type to ask.
template <class T, class U>
concept PlainDowncast = std::is_polymorphic_v<U> && requires(U* u) { static_cast<T*>(u); };

// The object p points to, when its dynamic type is exactly T (the usual case of a cast): found
// without a search of its class hierarchy. Null otherwise, which tells nothing: the caller then
// casts as usual. (The comparison is by address: a type described twice only takes the usual way.)
template <class T, class U>
T* exactly(U* p) {
    if constexpr (PlainDowncast<T, U>) {
        if (p && &typeid(*p) == &typeid(T)) return static_cast<T*>(p);
    }
    return nullptr;
}

// dynamic_cast<T*>(p), remembering on this thread what it found for the last few dynamic types
// it was given (where objects of that type have their T, or that they have none), so that objects
// of a few types in turns (a ship's cabins, worn items and blessings going into their maps) are
// cast without a search of their class hierarchy. For a T that is never a virtual base (every
// object of one type, also one under construction, then has its T at one distance from its U).
template <class T, class U>
T* rememberedCast(U* p) {
    if (!p) return nullptr;
    struct Found {
        const std::type_info* type = nullptr;
        std::ptrdiff_t distance = 0;
        bool found = false;
    };
    constexpr std::size_t kTypes = 4;
    thread_local Found last[kTypes];
    thread_local std::size_t next = 0;  // the place the next new type takes, in turns
    const std::type_info* type = &typeid(*p);
    for (const Found& f : last)
        if (f.type == type) {
            if (!f.found) return nullptr;
            return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(p)) + f.distance);
        }
    T* t = dynamic_cast<T*>(p);
    last[next] = Found{type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(p) : 0, t != nullptr};
    next = (next + 1) % kTypes;
    return t;
}
}  // namespace detail

// "x as T": the object taken as T, or null when it is not one.
template <class T, class U>
Ref<T> as(const Ref<U>& r) {
    if (T* p = detail::exactly<T>(r.get())) return Ref<T>(std::shared_ptr<T>(r.shared(), p));
    return Ref<T>(std::dynamic_pointer_cast<T>(r.shared()));
}

// "x is T".
template <class T, class U>
bool is(const Ref<U>& r) {
    return r && (detail::exactly<T>(r.get()) || dynamic_cast<T*>(r.get()) != nullptr);
}

class Object : public std::enable_shared_from_this<Object> {
public:
    using Self = Object;
    using Super = void;

    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    // The reflected class of this object (see rt/Reflection.h).
    virtual const ClassInfo& classInfo() const;
    static const ClassInfo& staticClassInfo();

    // "[object ShortName]" unless the class says otherwise.
    virtual String toString() const;

    // The dynamic members of a dynamic object (DynObject, or a typed class declared dynamic);
    // null for a sealed object.
    virtual DynObject* dynamicMembers() { return nullptr; }
    virtual const DynObject* dynamicMembers() const { return nullptr; }

    // A reference to this object; null when it is not held by a Ref.
    template <class T = Object>
    Ref<T> self() {
        std::shared_ptr<Object> s = weak_from_this().lock();
        return Ref<T>(std::dynamic_pointer_cast<T>(s));
    }
    template <class T = Object>
    Ref<const T> self() const {
        std::shared_ptr<const Object> s = weak_from_this().lock();
        return Ref<const T>(std::dynamic_pointer_cast<const T>(s));
    }
};

}  // namespace rt
