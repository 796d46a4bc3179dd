/*
 * Builds color transforms as 4 by 5 matrices, stored row by row in 20 numbers, the fifth column
 * being a constant offset. Each adjustment function forms a matrix of its own and apply multiplies
 * it onto m from the left, so it acts on the output of the adjustments already in m. fromSpec
 * starts from identity and applies those that a descriptor object names.
 */
#include "rt/tween/ColorMatrix.h"

#include <cmath>
#include <numbers>

#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace rt::tween::ColorMatrix {

namespace {
// The three weights add up to 1, which is why saturation and hue leave grays unchanged.
constexpr double kLumR = 0.212671, kLumG = 0.715160, kLumB = 0.072169;

void apply(Values& m, const Values& adjustment) { m = concat(adjustment, m); }

// Leaves out untouched on failure, so a caller can preset a default. A declared member wins over a
// dynamic one of the same name; null, undefined and non-finite values count as absent.
bool readNumber(const Object* desc, const char16_t* name, double& out) {
    if (!desc) return false;
    Value v;
    if (desc->classInfo().findMember(name)) v = getProperty(*desc, name);
    else if (const DynObject* d = desc->dynamicMembers()) v = d->get(name);
    else return false;
    if (v.isNullish()) return false;
    double n = toNumber(v);
    if (!std::isfinite(n)) return false;
    out = n;
    return true;
}
}  // namespace

Values identity() {
    return {1, 0, 0, 0, 0,  0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  0, 0, 0, 1, 0};
}

bool isIdentity(const Values& m) {
    const Values id = identity();
    for (std::size_t i = 0; i < 20; ++i)
        if (std::fabs(m[i] - id[i]) > 1e-9) return false;
    return true;
}

Values concat(const Values& a, const Values& b) {
    Values r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[row * 5 + k] * b[k * 5 + col];
            // Both matrices are taken to have a fifth row of 0, 0, 0, 0, 1, so a's own offset
            // enters the last column only.
            if (col == 4) sum += a[row * 5 + 4];
            r[row * 5 + col] = sum;
        }
    }
    return r;
}

void colorize(Values& m, std::uint32_t color, double amount) {
    double r = ((color >> 16) & 0xFF) / 255.0;
    double g = ((color >> 8) & 0xFF) / 255.0;
    double b = (color & 0xFF) / 255.0;
    // An amount of 0 gives the identity; at 1 each channel becomes the luminance times that
    // channel of color.
    double inv = 1 - amount;
    apply(m, {inv + amount * r * kLumR, amount * r * kLumG, amount * r * kLumB, 0, 0,
              amount * g * kLumR, inv + amount * g * kLumG, amount * g * kLumB, 0, 0,
              amount * b * kLumR, amount * b * kLumG, inv + amount * b * kLumB, 0, 0,
              0, 0, 0, 1, 0});
}

void saturation(Values& m, double s) {
    // With s at 0 every color row holds the bare weights, hence gray; above 1, i turns negative
    // and pushes the channels apart.
    double i = 1 - s;
    double r = i * kLumR, g = i * kLumG, b = i * kLumB;
    apply(m, {r + s, g, b, 0, 0,  r, g + s, b, 0, 0,  r, g, b + s, 0, 0,  0, 0, 0, 1, 0});
}

void contrast(Values& m, double c) {
    // The offset keeps 128 in place: for c = 2 it is -128, and 2 * 128 - 128 is 128 again.
    double o = 128 * (1 - c);
    apply(m, {c, 0, 0, 0, o,  0, c, 0, 0, o,  0, 0, c, 0, o,  0, 0, 0, 1, 0});
}

void brightness(Values& m, double b) {
    apply(m, {b, 0, 0, 0, 0,  0, b, 0, 0, 0,  0, 0, b, 0, 0,  0, 0, 0, 1, 0});
}

void hue(Values& m, double degrees) {
    double a = degrees * std::numbers::pi / 180;
    double c = std::cos(a), s = std::sin(a);
    apply(m, {kLumR + c * (1 - kLumR) + s * -kLumR, kLumG + c * -kLumG + s * -kLumG,
              kLumB + c * -kLumB + s * (1 - kLumB), 0, 0,
              kLumR + c * -kLumR + s * 0.143, kLumG + c * (1 - kLumG) + s * 0.140,
              kLumB + c * -kLumB + s * -0.283, 0, 0,
              kLumR + c * -kLumR + s * -(1 - kLumR), kLumG + c * -kLumG + s * kLumG,
              kLumB + c * (1 - kLumB) + s * kLumB, 0, 0,
              0, 0, 0, 1, 0});
}

Values fromSpec(const Object* desc) {
    Values m = identity();
    double v;
    if (readNumber(desc, u"colorize", v)) {
        double amount = 1;
        readNumber(desc, u"amount", amount);
        colorize(m, toUint32(v), amount);
    }
    // The order affects the result: contrast 2 and then brightness 0.5 leaves an offset of -64,
    // the reverse -128.
    if (readNumber(desc, u"contrast", v)) contrast(m, v);
    if (readNumber(desc, u"brightness", v)) brightness(m, v);
    if (readNumber(desc, u"saturation", v)) saturation(m, v);
    if (readNumber(desc, u"hue", v) && v != 0) hue(m, v);
    return m;
}

}  // namespace rt::tween::ColorMatrix
