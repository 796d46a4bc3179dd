// glowFilter and dropShadowFilter: the first filter of the kind on a display object.
#include <algorithm>
#include <cmath>

#include "rt/DisplayObject.h"
#include "rt/DropShadowFilter.h"
#include "rt/GlowFilter.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween::plugins {
namespace {

// Tweens one filter on a display object by blending two complete copies of it, a start and an end.
// A traits struct per filter class supplies pointers to the numbers to blend, their names in the
// tween's value and the settings that are not blended, so one plugin template serves both classes.
// init fills the two copies, each render puts a newly made filter into the object's list, and
// finish can take it off again.
double channel(std::uint32_t c, int shift) { return static_cast<double>((c >> shift) & 0xFF); }

std::uint32_t mixColor(std::uint32_t a, std::uint32_t b, double r) {
    std::uint32_t out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        double v = std::round(channel(a, shift) + (channel(b, shift) - channel(a, shift)) * r);
        // A ratio below 0 can push a channel out of its byte. The clamp comes before the cast,
        // because casting a negative double to an unsigned type is undefined.
        out |= static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
    }
    return out;
}

// F: the filter class; Fields: its tweened numbers and its settings taken at once.
template <class F>
struct FilterFields;

template <>
struct FilterFields<GlowFilter> {
    static constexpr const char16_t* kName = u"glowFilter";
    // The pointers lead into f and hold only while f lives. Their order and count must match
    // kNumberNames, since init pairs the two by index.
    static std::vector<double*> numbers(GlowFilter& f) {
        return {&f.alpha, &f.blurX, &f.blurY, &f.strength};
    }
    static constexpr const char16_t* kNumberNames[] = {u"alpha", u"blurX", u"blurY", u"strength"};
    // These cannot be blended, so they are written once into the end filter; a member the value
    // lacks keeps its current setting.
    static void settings(GlowFilter& f, const Value& desc) {
        if (hasMember(desc, u"quality")) f.quality = toInt32(member(desc, u"quality"));
        if (hasMember(desc, u"inner")) f.inner = toBoolean(member(desc, u"inner"));
        if (hasMember(desc, u"knockout")) f.knockout = toBoolean(member(desc, u"knockout"));
    }
};

template <>
struct FilterFields<DropShadowFilter> {
    static constexpr const char16_t* kName = u"dropShadowFilter";
    static std::vector<double*> numbers(DropShadowFilter& f) {
        return {&f.alpha, &f.blurX, &f.blurY, &f.strength, &f.distance, &f.angle};
    }
    // A new number has to be added at the same position here and in numbers(), or a name would set
    // another field.
    static constexpr const char16_t* kNumberNames[] = {u"alpha", u"blurX", u"blurY", u"strength",
                                                       u"distance", u"angle"};
    static void settings(DropShadowFilter& f, const Value& desc) {
        if (hasMember(desc, u"quality")) f.quality = toInt32(member(desc, u"quality"));
        if (hasMember(desc, u"inner")) f.inner = toBoolean(member(desc, u"inner"));
        if (hasMember(desc, u"knockout")) f.knockout = toBoolean(member(desc, u"knockout"));
        if (hasMember(desc, u"hideObject")) f.hideObject = toBoolean(member(desc, u"hideObject"));
    }
};

template <class F>
class FilterPlugin : public TweenPlugin {
    using Fields = FilterFields<F>;

public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        Ref<F> existing;
        // Stops at the first filter of class F, the same one that putFilter and takeFilter act on.
        for (const Ref<BitmapFilter>& f : d->filterList())
            if ((existing = as<F>(f))) break;
        // The end: the given values over the existing filter (or the class defaults).
        end_ = existing ? *existing : F();
        if (hasMember(value, u"color")) end_.color = toUint32(member(value, u"color"));
        // The pointers lead into end_, so each assignment below changes the end filter itself,
        // with its old number as the base for the new one.
        std::vector<double*> ends = Fields::numbers(end_);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const String name = Fields::kNumberNames[i];
            if (hasMember(value, name)) *ends[i] = tweenEndValue(member(value, name), *ends[i]);
        }
        Fields::settings(end_, value);
        // The start: the existing filter, or the end made invisible (transparent, unblurred).
        if (existing) {
            start_ = *existing;
        } else {
            // Copied after the settings were applied, so only alpha and the two blurs grow. Colour
            // and strength already have their end values: an end alpha of 1 and blurX of 10 show
            // as 0.5 and 5 halfway.
            start_ = end_;
            start_.alpha = 0;
            start_.blurX = 0;
            start_.blurY = 0;
        }
        remove_ = toBoolean(member(value, u"remove"));
        names_ = {Fields::kName};
        return true;
    }
    void render(Object& target, double ratio) override {
        // Starting from a copy of the end makes the settings apply from the first render, even at
        // ratio 0. From ratio 1 on the copy is used unblended.
        F f = end_;
        if (ratio < 1) {
            std::vector<double*> out = Fields::numbers(f);
            std::vector<double*> from = Fields::numbers(start_);
            std::vector<double*> to = Fields::numbers(end_);
            for (std::size_t i = 0; i < out.size(); ++i) *out[i] = *from[i] + (*to[i] - *from[i]) * ratio;
            f.color = mixColor(start_.color, end_.color, ratio);
        }
        putFilter<F>(static_cast<DisplayObject&>(target), make<F>(f));
    }
    void finish(Object& target) override {
        // This takes off the first filter of the class, also when one was there before the tween
        // began.
        if (remove_) takeFilter<F>(static_cast<DisplayObject&>(target));
    }

private:
    F start_, end_;
    bool remove_ = false;
};

}  // namespace

void addFilterPlugins(Table& t) {
    t[u"glowFilter"] = &makePlugin<FilterPlugin<GlowFilter>>;
    t[u"dropShadowFilter"] = &makePlugin<FilterPlugin<DropShadowFilter>>;
}

}  // namespace rt::tween::plugins
