/*
 * Scales and shifts each colour channel by its own multiplier and offset, and exposes those fields
 * to reflection. Transforms can be merged with concat and then applied to packed pixels with
 * applyTo. Fields hold unrestricted doubles; limiting to 0..255 happens only when a packed colour
 * is produced.
 */
#include "rt/ColorTransform.h"

#include <algorithm>
#include <cmath>

#include "rt/Reflection.h"

namespace rt {

RT_DEFINE_CLASS(ColorTransform, "flash.geom.ColorTransform") {
    c.var(u"redMultiplier", &ColorTransform::redMultiplier)
        .var(u"greenMultiplier", &ColorTransform::greenMultiplier)
        .var(u"blueMultiplier", &ColorTransform::blueMultiplier)
        .var(u"alphaMultiplier", &ColorTransform::alphaMultiplier)
        .var(u"redOffset", &ColorTransform::redOffset)
        .var(u"greenOffset", &ColorTransform::greenOffset)
        .var(u"blueOffset", &ColorTransform::blueOffset)
        .var(u"alphaOffset", &ColorTransform::alphaOffset)
        .accessor(u"color", &ColorTransform::color, &ColorTransform::setColor)
        .constructible();
}

namespace {
std::uint32_t channel(double v) {
    // Written as a negated test so that NaN gives 0 along with negative values.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint32_t>(v);
}
}  // namespace

// Built from the offsets alone; the multipliers play no part, so it is the resulting colour only
// when they are 0, as after setColor.
std::uint32_t ColorTransform::color() const {
    return (channel(redOffset) << 16) | (channel(greenOffset) << 8) | channel(blueOffset);
}

void ColorTransform::setColor(std::uint32_t rgb) {
    // Zero multipliers discard the source colour, leaving the offsets as a flat colour. Alpha's
    // multiplier and offset stay as they are, and the top byte of rgb is ignored.
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// The merged transform acts as s first, then this one. The offsets must be updated before the
// multipliers, since they need the old ones. With red multiplier 0.5 and offset 10, and s having 2
// and 20, the result is offset 10 + 0.5 * 20 = 20 and multiplier 1: red 100 gives 120 either way.
void ColorTransform::concat(const ColorTransform& s) {
    redOffset += redMultiplier * s.redOffset;
    greenOffset += greenMultiplier * s.greenOffset;
    blueOffset += blueMultiplier * s.blueOffset;
    alphaOffset += alphaMultiplier * s.alphaOffset;
    redMultiplier *= s.redMultiplier;
    greenMultiplier *= s.greenMultiplier;
    blueMultiplier *= s.blueMultiplier;
    alphaMultiplier *= s.alphaMultiplier;
}

bool ColorTransform::isIdentity() const {
    // Exact comparison: a multiplier that rounding left slightly off 1 does not count as identity.
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

std::uint32_t ColorTransform::applyTo(std::uint32_t argb) const {
    double a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // With redMultiplier 0.5 and redOffset 10, the rest at identity, 0xFF804020 has red 128 * 0.5
    // + 10 = 74 and becomes 0xFF4A4020.
    return (channel(a * alphaMultiplier + alphaOffset) << 24) |
           (channel(r * redMultiplier + redOffset) << 16) |
           (channel(g * greenMultiplier + greenOffset) << 8) | channel(b * blueMultiplier + blueOffset);
}

String ColorTransform::toString() const {
    return String(u"(redMultiplier=") + numberToString(redMultiplier) + u", greenMultiplier=" +
           numberToString(greenMultiplier) + u", blueMultiplier=" + numberToString(blueMultiplier) +
           u", alphaMultiplier=" + numberToString(alphaMultiplier) + u", redOffset=" +
           numberToString(redOffset) + u", greenOffset=" + numberToString(greenOffset) +
           u", blueOffset=" + numberToString(blueOffset) + u", alphaOffset=" +
           numberToString(alphaOffset) + u")";
}

}  // namespace rt
