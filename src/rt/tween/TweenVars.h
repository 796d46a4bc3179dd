#pragma once
// The options and end values of a tween or timeline (the kit's "vars").
//
//   using namespace rt::tween;
//   TweenMax::to(clip, 0.5, {{u"x", 100}, {u"y", u"+=20"}, {u"ease", Quad::easeInOut},
//                            {u"onComplete", [this] { done(); }}});
//   TweenVars v(dynObject);             // from a plain object, member by member
//   v.set(u"autoAlpha", 0).delay = 0.5;
//
// Every name goes through set(): the option names below fill the typed fields, any other
// name is a tweened property or a plugin (autoAlpha, glowFilter, ...), kept in order.
//   delay (seconds, or frames with useFrames), ease (an Ease, or a Function called with
//   t, b, c, d), easeParams (Array of numbers), onInit / onStart / onUpdate / onComplete /
//   onReverseComplete (a Callback or a Function) with their ...Params (an Array), yoyo,
//   repeat (-1 = for ever), repeatDelay, useFrames, overwrite (false/0 none, true/1 all at
//   creation, anything else: auto), immediateRender, paused, reversed, orientToBezier
//   (kept with the properties: the bezier plugins read it), onCompleteListener (a handler
//   added for the tween's COMPLETE event).
// Values of properties: a number is the end value; a text is relative to the start value
// ("+=10", "-=10", or a plain number text such as "-5", which is added); anything that is
// not a number leaves the property where it is.
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "rt/Forward.h"
#include "rt/Function.h"
#include "rt/tween/Ease.h"

namespace rt::tween {

// A callback of the kit: called with its params (the ...Params array).
class Callback {
public:
    using Fn = std::function<void(const std::vector<Value>& params)>;
    Callback() = default;
    template <class F>
        requires(std::invocable<F&> && !std::is_same_v<std::remove_cvref_t<F>, Callback>)
    Callback(F f) : fn_([f = std::move(f)](const std::vector<Value>&) mutable { f(); }) {}
    template <class F>
        requires(!std::invocable<F&> && std::invocable<F&, const std::vector<Value>&> &&
                 !std::is_same_v<std::remove_cvref_t<F>, Callback>)
    Callback(F f) : fn_(std::move(f)) {}
    // A Function value (called with the params as its arguments); null gives no callback.
    explicit Callback(const Ref<Function>& f);

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(const std::vector<Value>& params) const {
        if (fn_) fn_(params);
    }

private:
    Fn fn_;
};

class TweenVars {
public:
    // One name and its value; the value may also be an Ease or a Callback.
    struct Entry {
        Entry(const String& n, const Value& v) : name(n), value(v) {}
        Entry(const String& n, const Ease& e) : name(n), ease(e), kind(Kind::Ease) {}
        // A (t, b, c, d) function or lambda as the ease.
        template <class F>
            requires(std::is_invocable_r_v<double, F&, double, double, double, double> &&
                     !std::is_same_v<std::remove_cvref_t<F>, Ease>)
        Entry(const String& n, F f) : name(n), ease(Ease(std::move(f))), kind(Kind::Ease) {}
        Entry(const String& n, Callback c) : name(n), callback(std::move(c)), kind(Kind::Callback) {}
        enum class Kind : std::uint8_t { Value, Ease, Callback };
        String name;
        Value value;
        Ease ease;
        Callback callback;
        Kind kind = Kind::Value;
    };

    TweenVars() = default;
    TweenVars(std::initializer_list<Entry> entries);
    // Every member of the object, in order (null gives empty vars).
    explicit TweenVars(const Ref<DynObject>& object);

    TweenVars& set(const String& name, const Value& v);
    TweenVars& set(const String& name, const Ease& e);
    TweenVars& set(const String& name, Callback c);
    TweenVars& set(const Entry& e);

    // A property or plugin value by name (undefined when absent).
    Value get(const String& name) const;
    bool has(const String& name) const;
    // Removes a property or plugin value.
    void remove(const String& name);

    // Options.
    double delay = 0;
    Ease ease;  // null: the default ease
    std::vector<double> easeParams;
    Callback onInit, onStart, onUpdate, onComplete, onReverseComplete;
    std::vector<Value> onInitParams, onStartParams, onUpdateParams, onCompleteParams,
        onReverseCompleteParams;
    std::function<void(Event&)> onCompleteListener;
    bool yoyo = false;
    int repeat = 0;
    double repeatDelay = 0;
    bool useFrames = false;
    std::optional<int> overwrite;
    std::optional<bool> immediateRender;
    bool paused = false;
    bool reversed = false;

    // Tweened properties and plugin values, in the order given.
    std::vector<std::pair<String, Value>> props;
};

// A plain object for nested plugin values: props({{u"color", 0xFCFF00}, {u"blurX", 5}}).
Ref<DynObject> props(std::initializer_list<std::pair<String, Value>> members);

// Overwrite modes.
namespace OverwriteManager {
inline constexpr int NONE = 0;
inline constexpr int ALL_IMMEDIATE = 1;
inline constexpr int AUTO = 2;
}  // namespace OverwriteManager

}  // namespace rt::tween
