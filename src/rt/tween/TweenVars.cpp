/*
 * Sorts named values into the typed options of a tween or, for other names, into an ordered
 * property list. Construction from entries or from an object goes through the set() overloads one
 * name at a time, so a repeated name ends with its last value. The small helpers bring loosely
 * typed input into range first, so an unusable number becomes a neutral setting instead of an
 * error.
 */
#include "rt/tween/TweenVars.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Event.h"

namespace rt::tween {

Callback::Callback(const Ref<Function>& f) {
    // A null function leaves fn_ empty, so the callback tests false and calling it does nothing;
    // otherwise the capture keeps the function alive.
    if (f) fn_ = [f](const std::vector<Value>& params) { f->call(params); };
}

namespace {

// A single value that is not an array becomes a list of one, while null and undefined give no
// params.
std::vector<Value> arrayItems(const Value& v) {
    if (Ref<Array> a = v.as<Array>()) return a->items();
    if (v.isNullish()) return {};
    return {v};
}

Callback callbackOf(const Value& v) {
    if (Ref<Function> f = v.as<Function>()) return Callback(f);
    return Callback();
}

// The range is tested before the cast because converting an out-of-range double to int is
// undefined. Thus 2.9 gives 2, -0.5 gives -1 (for ever), a count too large for int also repeats
// for ever, and NaN gives 0.
int repeatOf(const Value& v) {
    double d = toNumber(v);
    if (std::isnan(d)) return 0;
    if (d < 0) return -1;
    if (d > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(d);
}

// Negative, NaN and infinite times all become 0.
double timeOf(const Value& v) {
    double d = toNumber(v);
    return std::isfinite(d) && d > 0 ? d : 0;
}

}  // namespace

TweenVars::TweenVars(std::initializer_list<Entry> entries) {
    props.reserve(entries.size());
    for (const Entry& e : entries) set(e);
}

TweenVars::TweenVars(const Ref<DynObject>& object) {
    if (!object) return;
    for (const auto& [name, value] : object->members()) set(name, value);
}

TweenVars& TweenVars::set(const Entry& e) {
    // The entry's kind picks the overload, since only the member matching that kind was filled.
    switch (e.kind) {
        case Entry::Kind::Ease: return set(e.name, e.ease);
        case Entry::Kind::Callback: return set(e.name, e.callback);
        default: return set(e.name, e.value);
    }
}

TweenVars& TweenVars::set(const String& name, const Ease& e) {
    // An Ease under any other name is dropped and does not become a property.
    if (name == u"ease") ease = e;
    return *this;
}

TweenVars& TweenVars::set(const String& name, Callback c) {
    // Only these callback names are stored; a callback under an unknown name is dropped too.
    if (name == u"onInit") onInit = std::move(c);
    else if (name == u"onStart") onStart = std::move(c);
    else if (name == u"onUpdate") onUpdate = std::move(c);
    else if (name == u"onComplete") onComplete = std::move(c);
    else if (name == u"onReverseComplete") onReverseComplete = std::move(c);
    else if (name == u"ease") {
        // A callable given as an ease cannot be told apart here: it is ignored.
    }
    return *this;
}

TweenVars& TweenVars::set(const String& name, const Value& v) {
    // The option names as views of known length: no name's length is counted per call.
    using namespace std::string_view_literals;
    const std::u16string_view n = name.view();
    if (n == u"delay"sv) delay = timeOf(v);
    else if (n == u"ease"sv) {
        // The lambda holds the function for as long as the ease lives. Anything that is not a
        // function clears an earlier ease, which brings back the default.
        if (Ref<Function> f = v.as<Function>()) {
            ease = Ease(Ease::Fn([f](double t, double b, double c, double d) {
                return toNumber(f->call({Value(t), Value(b), Value(c), Value(d)}));
            }));
        } else {
            ease = Ease();
        }
    } else if (n == u"easeParams"sv) {
        // Cleared first so that setting the params again replaces the old list instead of
        // extending it.
        easeParams.clear();
        for (const Value& p : arrayItems(v)) easeParams.push_back(toNumber(p));
    } else if (n == u"onInit"sv) onInit = callbackOf(v);
    else if (n == u"onStart"sv) onStart = callbackOf(v);
    else if (n == u"onUpdate"sv) onUpdate = callbackOf(v);
    else if (n == u"onComplete"sv) onComplete = callbackOf(v);
    else if (n == u"onReverseComplete"sv) onReverseComplete = callbackOf(v);
    else if (n == u"onInitParams"sv) onInitParams = arrayItems(v);
    else if (n == u"onStartParams"sv) onStartParams = arrayItems(v);
    else if (n == u"onUpdateParams"sv) onUpdateParams = arrayItems(v);
    else if (n == u"onCompleteParams"sv) onCompleteParams = arrayItems(v);
    else if (n == u"onReverseCompleteParams"sv) onReverseCompleteParams = arrayItems(v);
    else if (n == u"onCompleteListener"sv) {
        if (Ref<Function> f = v.as<Function>())
            onCompleteListener = [f](Event& e) { f->call({Value(e.self<Event>())}); };
        else
            onCompleteListener = nullptr;
    } else if (n == u"yoyo"sv) yoyo = toBoolean(v);
    else if (n == u"repeat"sv) repeat = repeatOf(v);
    else if (n == u"repeatDelay"sv) repeatDelay = timeOf(v);
    else if (n == u"useFrames"sv) useFrames = toBoolean(v);
    else if (n == u"overwrite"sv) {
        // Booleans are handled before the conversion to a number. NaN equals neither 0 nor 1, so
        // unreadable text falls through to AUTO, as 2 does.
        if (v.isBoolean()) overwrite = v.asBoolean() ? OverwriteManager::ALL_IMMEDIATE : OverwriteManager::NONE;
        else {
            double d = toNumber(v);
            overwrite = d == 0 ? OverwriteManager::NONE
                        : d == 1 ? OverwriteManager::ALL_IMMEDIATE
                                 : OverwriteManager::AUTO;
        }
    } else if (n == u"immediateRender"sv) immediateRender = toBoolean(v);
    else if (n == u"paused"sv) paused = toBoolean(v);
    else if (n == u"reversed"sv) reversed = toBoolean(v);
    else {
        // A known name is overwritten where it stands: after x then y, setting x again keeps x
        // first.
        for (auto& p : props) {
            if (p.first == name) {
                p.second = v;
                return *this;
            }
        }
        props.emplace_back(name, v);
    }
    return *this;
}

// Searches the property list alone, so an option such as delay comes back undefined here even when
// it is set.
Value TweenVars::get(const String& name) const {
    for (const auto& p : props)
        if (p.first == name) return p.second;
    return Value();
}

bool TweenVars::has(const String& name) const {
    for (const auto& p : props)
        if (p.first == name) return true;
    return false;
}

void TweenVars::remove(const String& name) {
    std::erase_if(props, [&](const auto& p) { return p.first == name; });
}

Ref<DynObject> props(std::initializer_list<std::pair<String, Value>> members) {
    return make<DynObject>(members);
}

}  // namespace rt::tween
