/*
 * Builds the colour and glow effects for display objects. The fixed ones are function-local
 * statics, built at the first call and then handed out as the same instance, so a change made
 * through one reference shows for every user. The outline and tint functions build a new object
 * per call.
 */
#include "game/effects/ASStyle.h"

#include <cmath>

#include "rt/BitmapFilter.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"

namespace game::effects {

RT_DEFINE_CLASS(ASStyle, "game.effects.ASStyle") {}

namespace {

// One row serves red, green and blue, so the three come out equal, while alpha passes through. The
// offset is added after the weighting, on the 0 to 255 scale.
rt::Ref<rt::ColorMatrixFilter> grey(double red, double green, double blue, double offset) {
    return rt::make<rt::ColorMatrixFilter>(std::vector<double>{
        red, green, blue, 0, offset, red, green, blue, 0, offset, red, green, blue, 0, offset, 0, 0, 0, 1, 0});
}

}  // namespace

const rt::Ref<rt::ColorTransform>& ASStyle::COLOR_TRANSFORM() {
    static const rt::Ref<rt::ColorTransform> value = rt::make<rt::ColorTransform>(1, 1, 1, 1, 40, 40, 40, 0);
    return value;
}

const rt::Ref<rt::ColorMatrixFilter>& ASStyle::SOUL_FILTER() {
    static const rt::Ref<rt::ColorMatrixFilter> value = grey(0.3086, 0.2, 0.082, 0);
    return value;
}

const rt::Ref<rt::GlowFilter>& ASStyle::GLOW_FILTER() {
    static const rt::Ref<rt::GlowFilter> value = rt::make<rt::GlowFilter>(0xFFFFCC, 1, 6, 6, 2, 1, false, false);
    return value;
}

const rt::Ref<rt::ColorMatrixFilter>& ASStyle::GRAY_FILTER() {
    static const rt::Ref<rt::ColorMatrixFilter> value = grey(0.3086, 0.6094, 0.082, 0);
    return value;
}

const rt::Ref<rt::ColorMatrixFilter>& ASStyle::GRAY_HEIGHT_FILTER() {
    // The weights add up to 1, so a pixel of 100, 100, 100 becomes 50, 50, 50; levels under 50 end
    // at black.
    static const rt::Ref<rt::ColorMatrixFilter> value = grey(0.3086, 0.6094, 0.082, -50);
    return value;
}

const rt::Ref<rt::ColorMatrixFilter>& ASStyle::BRIGHT_FILTER() {
    static const rt::Ref<rt::ColorMatrixFilter> value = rt::make<rt::ColorMatrixFilter>(
        std::vector<double>{1.5, 0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0, 0, 1, 0});
    return value;
}

rt::Ref<rt::GlowFilter> ASStyle::getStrokeFilter(std::uint32_t color) {
    return rt::make<rt::GlowFilter>(color, 1, 2, 2, 16, rt::BitmapFilterQuality::LOW, false, false);
}

rt::Ref<rt::ColorMatrixFilter> ASStyle::getColorFolter(double tint) {
    // The tint as a colour: whole, and taken modulo 2^32 as an unsigned colour is.
    double whole = std::isfinite(tint) ? std::trunc(tint) : 0;
    // fmod brings the value into the range where the int64 cast is defined and keeps its sign, so
    // -1 becomes 0xFFFFFFFF.
    auto c = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(whole, 4294967296.0)));
    double r = ((c >> 16) & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = (c & 0xFF) / 255.0;
    // The tint sets only the weight of the source's red: 0xFF8000 gives 1, about 0.502 and 0 in
    // the three rows.
    return rt::make<rt::ColorMatrixFilter>(std::vector<double>{
        r, 0.59, 0.11, 0, 0, g, 0.59, 0.11, 0, 0, b, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0});
}

}  // namespace game::effects
