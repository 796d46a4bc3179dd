// tint, removeTint, colorTransform (the display object's colour transform) and
// colorMatrixFilter.
#include <cmath>

#include "rt/ColorMatrixFilter.h"
#include "rt/ColorTransform.h"
#include "rt/DisplayObject.h"
#include "rt/tween/ColorMatrix.h"
#include "rt/tween/TweenVars.h"
#include "rt/tween/plugins/PluginTable.h"

namespace rt::tween::plugins {
namespace {

using CT = std::array<double, 8>;

// Tweens a display object's colour transform or its colour matrix filter from a state read at init
// to an end built from the tween's value. The colour transform is handled as eight plain numbers,
// so tint, brightness and single components are edits of one array and render is a single
// interpolation loop. init has to accept a target before render or finish gets it, because those
// two cast without a check. Three table entries share one class and differ by mode; the matrix
// entry works on the object's filter list.
CT fieldsOf(const ColorTransform& c) {
    // The order matters: 0 to 3 are the multipliers and 4 to 7 the offsets, both red, green, blue,
    // alpha, so f[i] and f[4 + i] belong to one channel.
    return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
            c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

ColorTransform transformOf(const CT& f) {
    return ColorTransform(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
}

// Tints with color at amount (0 none .. 1 full), keeping the alpha parts.
void tint(CT& f, std::uint32_t color, double amount) {
    const double channel[3] = {static_cast<double>((color >> 16) & 0xFF),
                               static_cast<double>((color >> 8) & 0xFF),
                               static_cast<double>(color & 0xFF)};
    // For 0xFF8000 at amount 0.5 the three multipliers become 0.5 and the offsets 127.5, 64 and 0.
    // Earlier values of these six fields are overwritten, not blended.
    for (int i = 0; i < 3; ++i) {
        f[i] = 1 - amount;
        f[4 + i] = channel[i] * amount;
    }
}

void untint(CT& f) {
    for (int i = 0; i < 3; ++i) {
        f[i] = 1;
        f[4 + i] = 0;
    }
}

// 1 normal, 0 black, 2 white; applied over what is there.
void brighten(CT& f, double b) {
    // At b = 0.5 multiplier and offset are halved. At b = 1.5 both are halved too, then 127.5 is
    // added to the offset, so b = 2 leaves multiplier 0 and offset 255.
    for (int i = 0; i < 3; ++i) {
        if (b <= 1) {
            f[i] *= b;
            f[4 + i] *= b;
        } else {
            f[i] *= 2 - b;
            f[4 + i] = f[4 + i] * (2 - b) + (b - 1) * 255;
        }
    }
}

// Leaves out untouched when it returns false, so a caller can preload a default. Null and
// undefined are refused before conversion, and so are NaN and infinities after it.
bool numberOf(const Value& desc, const char16_t* name, double& out) {
    if (!hasMember(desc, name)) return false;
    Value v = member(desc, name);
    if (v.isNullish()) return false;
    double d = toNumber(v);
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

class ColorTransformPlugin : public TweenPlugin {
public:
    enum class Mode { Tint, RemoveTint, Transform };
    explicit ColorTransformPlugin(Mode m) : mode_(m) {}

    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        start_ = fieldsOf(d->colorTransform());
        // The end begins as a copy of the start, so a component the value does not change has no
        // distance to travel.
        end_ = start_;
        switch (mode_) {
            case Mode::Tint:
                // Only null or undefined clears the tint; the number 0 is a colour and tints
                // black.
                if (value.isNullish()) untint(end_);
                else tint(end_, toUint32(value), 1);
                break;
            case Mode::RemoveTint:
                if (toBoolean(value)) untint(end_);
                break;
            case Mode::Transform: {
                // The order decides who wins: tint replaces the colour parts, brightness then
                // scales that result, and components named one by one override both.
                if (hasMember(value, u"tint")) {
                    Value t = member(value, u"tint");
                    double amount = 1;
                    numberOf(value, u"tintAmount", amount);
                    if (t.isNullish()) untint(end_);
                    else tint(end_, toUint32(t), amount);
                }
                double v;
                if (numberOf(value, u"brightness", v)) brighten(end_, v);
                static const char16_t* const names[8] = {
                    u"redMultiplier", u"greenMultiplier", u"blueMultiplier", u"alphaMultiplier",
                    u"redOffset",     u"greenOffset",     u"blueOffset",     u"alphaOffset"};
                for (int i = 0; i < 8; ++i)
                    if (numberOf(value, names[i], v)) {
                        end_[i] = v;
                        // Either name makes render write both alpha parts from start_ and end_.
                        if (i == 3 || i == 7) drivesAlpha_ = true;
                    }
                break;
            }
        }
        names_ = {u"colorTransform"};
        return true;
    }
    void render(Object& target, double ratio) override {
        auto& d = static_cast<DisplayObject&>(target);
        CT f;
        // From ratio 1 on the end is taken as it is, which avoids rounding residue and cuts off
        // any overshoot.
        for (int i = 0; i < 8; ++i) f[i] = ratio >= 1 ? end_[i] : start_[i] + (end_[i] - start_[i]) * ratio;
        // A tint that names no alpha part leaves the alpha as it stands now (another tween or a
        // setter may have changed it since this one began), not as it stood then.
        if (!drivesAlpha_) {
            const CT now = fieldsOf(d.colorTransform());
            f[3] = now[3];
            f[7] = now[7];
        }
        d.setColorTransform(transformOf(f));
    }

private:
    Mode mode_;
    CT start_{}, end_{};
    bool drivesAlpha_ = false;  // the tween names alphaMultiplier or alphaOffset
};

// The mode is a template argument because a table entry is a function without parameters, while
// the class needs a mode to be constructed.
template <ColorTransformPlugin::Mode M>
std::unique_ptr<TweenPlugin> makeColorTransform() {
    return std::make_unique<ColorTransformPlugin>(M);
}

class ColorMatrixPlugin : public TweenPlugin {
public:
    bool init(Object& target, const Value& value, const TweenVars&) override {
        auto* d = dynamic_cast<DisplayObject*>(&target);
        if (!d) return false;
        start_ = ColorMatrix::identity();
        // The first filter of the class is the one putFilter replaces, so the ramp starts from
        // what is on show; without one it starts from identity.
        for (const Ref<BitmapFilter>& f : d->filterList())
            if (auto m = as<ColorMatrixFilter>(f)) {
                start_ = m->values();
                break;
            }
        end_ = ColorMatrix::fromSpec(value.isObject() ? value.asObject().get() : nullptr);
        // An end equal to identity counts as a removal even when the value does not ask for one.
        remove_ = toBoolean(member(value, u"remove")) || ColorMatrix::isIdentity(end_);
        names_ = {u"colorMatrixFilter"};
        return true;
    }
    void render(Object& target, double ratio) override {
        ColorMatrix::Values m;
        for (std::size_t i = 0; i < 20; ++i)
            m[i] = ratio >= 1 ? end_[i] : start_[i] + (end_[i] - start_[i]) * ratio;
        // A new filter is made for each render and put into the list, so the filter found at init
        // is not written to.
        putFilter<ColorMatrixFilter>(static_cast<DisplayObject&>(target), make<ColorMatrixFilter>(m));
    }
    void finish(Object& target) override {
        if (remove_) takeFilter<ColorMatrixFilter>(static_cast<DisplayObject&>(target));
    }

private:
    ColorMatrix::Values start_{}, end_{};
    bool remove_ = false;
};

}  // namespace

void addColorPlugins(Table& t) {
    t[u"tint"] = &makeColorTransform<ColorTransformPlugin::Mode::Tint>;
    t[u"removeTint"] = &makeColorTransform<ColorTransformPlugin::Mode::RemoveTint>;
    t[u"colorTransform"] = &makeColorTransform<ColorTransformPlugin::Mode::Transform>;
    t[u"colorMatrixFilter"] = &makePlugin<ColorMatrixPlugin>;
}

}  // namespace rt::tween::plugins
