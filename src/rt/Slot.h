#pragma once
// A named call into a neighbouring subsystem: the caller calls the slot, the subsystem (or the
// client's wiring) installs the function that answers. Until something is installed the slot
// does its default, a harmless stand-in (nothing, false, a plain text); the first such call of
// a slot writes one line naming it to standard error and runs the process-wide hook (the test
// main fails the running test there: a slot a test reaches must be installed by it).
//
//   rt::Slot<bool()> isLocked{"net.model.isLocked"};                    // default: false
//   rt::Slot<void(const rt::String& action)> show{"net.overlay.show", rt::WaitsFor{"alerts and overlays"}};
//   rt::Slot<double()> ratio{"hud.bar.ratio", rt::WaitsFor{"HUD"}, [] { return 1.0; }};
//
//   show.install([](const rt::String& action) { ... });   // the subsystem answers from now on
//   show(u"role/get");
//   show.reset();                                          // back to the default
//
// A slot declared as waiting for a subsystem names the subsystem that is not built yet; the
// others are installed by the client's wiring. A slot table (an object holding slots, also in
// nested member structs) lists its slots with slotsWithin(this, sizeof *this), in declaration
// order, so that checks and test stand-ins walk the table instead of restating it.
//
// Slots live on the client's one thread; they are neither copied nor moved. The types of a
// slot's arguments are complete where the slot is declared (its stand-in takes them as values).
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

// The plain name of the subsystem a slot waits for ("HUD", "QQ platform").
struct WaitsFor {
    std::string_view subsystem;
};

class SlotBase {
public:
    SlotBase(const SlotBase&) = delete;
    SlotBase& operator=(const SlotBase&) = delete;

    // "net.overlay.show": the table, the group and the call.
    std::string_view name() const { return name_; }
    // The subsystem the slot waits for; empty when its target is built (the wiring installs it).
    std::string_view waitingFor() const { return waitingFor_; }

    virtual bool installed() const = 0;
    // Drops what is installed: the slot does its default again (and reports its next call).
    virtual void reset() = 0;
    // Whether the call answers something (false for void calls).
    virtual bool hasResult() const = 0;

    // For test stand-ins: installs a function that hands every call's arguments, as values, to
    // watch (when it is set) and then does the slot's default. Texts, numbers, Booleans, values
    // and objects come as themselves, lists of texts as an Array, callables as a Boolean
    // (whether one was given), anything else as undefined.
    using Watch = std::function<void(const SlotBase& slot, const std::vector<Value>& args)>;
    virtual void installStandIn(Watch watch) = 0;

protected:
    SlotBase(std::string_view name, std::string_view waitingFor);
    ~SlotBase();
    // The log line and the hook, on the first call with nothing installed.
    void uninstalledCall() const;
    void rearm() const { reported_ = false; }

private:
    std::string_view name_;
    std::string_view waitingFor_;
    mutable bool reported_ = false;
};

// Runs (after the log line) on the first call of each slot that has nothing installed. The
// test main sets it; null (the default) for none.
using UninstalledSlotHook = std::function<void(const SlotBase& slot)>;
void setUninstalledSlotHook(UninstalledSlotHook hook);

// The live slots inside the object [object, object + size), in the order of their addresses
// (declaration order).
std::vector<SlotBase*> slotsWithin(const void* object, std::size_t size);

namespace slot_detail {
Value listValue(const std::vector<String>& texts);

template <class T>
Value argumentValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, Value>) {
        return v;
    } else if constexpr (std::is_same_v<D, std::vector<String>>) {
        return listValue(v);
    } else if constexpr (std::is_constructible_v<Value, const D&>) {
        return Value(v);
    } else if constexpr (std::is_constructible_v<bool, const D&>) {
        return Value(static_cast<bool>(v));
    } else {
        return Value();
    }
}
}  // namespace slot_detail

template <class Signature>
class Slot;

template <class R, class... A>
class Slot<R(A...)> final : public SlotBase {
public:
    using Function = std::function<R(A...)>;

    // The name and the subsystem are literals (kept by reference). An empty default does
    // nothing and answers R() (false, 0, an undefined value, a null text).
    explicit Slot(std::string_view name, Function fallback = {})
        : SlotBase(name, {}), fallback_(std::move(fallback)) {}
    Slot(std::string_view name, WaitsFor waits, Function fallback = {})
        : SlotBase(name, waits.subsystem), fallback_(std::move(fallback)) {}

    R operator()(A... args) const {
        if (fn_) return fn_(std::forward<A>(args)...);
        uninstalledCall();
        return fallback(std::forward<A>(args)...);
    }
    // The default alone (a stand-in that keeps the default's answer calls it).
    R fallback(A... args) const {
        if (fallback_) return fallback_(std::forward<A>(args)...);
        if constexpr (!std::is_void_v<R>) return R();
    }

    // fn answers from now on; an empty fn is reset().
    void install(Function fn) {
        fn_ = std::move(fn);
        rearm();
    }
    // What is installed (empty when nothing is): a function installed over it can pass calls on.
    const Function& function() const { return fn_; }

    bool installed() const override { return static_cast<bool>(fn_); }
    void reset() override { install(nullptr); }
    bool hasResult() const override { return !std::is_void_v<R>; }
    void installStandIn(Watch watch) override {
        install([this, watch = std::move(watch)](A... args) -> R {
            if (watch) watch(*this, {slot_detail::argumentValue(args)...});
            return fallback(std::forward<A>(args)...);
        });
    }

private:
    Function fn_;
    Function fallback_;
};

}  // namespace rt
