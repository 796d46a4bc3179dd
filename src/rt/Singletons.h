#pragma once
// The process-wide registry of singletons (managers, model locators) and of the static state
// that must start fresh with every client. Tests reset it between cases, so every test starts
// from a fresh client. A singleton class declares itself with rt::Singleton<T> (rt/Singleton.h),
// which keeps its instance here; a file's own state may use instance<T> directly.
#include <functional>
#include <utility>
#include <vector>

#include "rt/Object.h"

namespace rt {

class Singletons {
public:
    // The one instance of T, made by create() on first use after each reset. A call made while
    // create() runs sees the slot still empty (null) instead of making a second instance. When
    // create() throws, nothing is kept and the next call tries again.
    template <class T, class F>
    static const Ref<T>& instance(F&& create) {
        if (Slot<T>::generation != generation_) {
            Slot<T>::generation = generation_;  // before create(): a recursive call sees the slot
            try {
                Slot<T>::ref = create();
            } catch (...) {
                Slot<T>::ref.reset();
                Slot<T>::generation = 0;
                throw;
            }
            onReset([] {
                Slot<T>::ref.reset();
                Slot<T>::generation = 0;
            });
        }
        return Slot<T>::ref;
    }
    // Is there a live instance of T?
    template <class T>
    static bool exists() { return Slot<T>::generation == generation_ && Slot<T>::ref; }
    // The live instance of T, or null; makes none.
    template <class T>
    static Ref<T> existing() { return Slot<T>::generation == generation_ ? Slot<T>::ref : Ref<T>(); }
    // Drops the instance of T alone (the next instance<T> makes a new one), for a test of what
    // the destruction of one singleton leaves behind while the rest of the client lives.
    template <class T>
    static void drop() {
        Ref<T> gone = std::move(Slot<T>::ref);
        Slot<T>::ref.reset();
        Slot<T>::generation = 0;
    }

    // Runs fn at the next reset (static state that must start fresh in every test).
    static void onReset(std::function<void()> fn);
    // Drops every instance (the last made first) and runs the reset hooks.
    static void reset();

private:
    template <class T>
    struct Slot {
        static inline Ref<T> ref;
        static inline unsigned generation = 0;
    };
    static inline unsigned generation_ = 1;
    static std::vector<std::function<void()>>& hooks();
};

}  // namespace rt
