#pragma once
// The colour-matrix maths of the colorMatrixFilter plugin: 4 x 5 matrices, row-major (red,
// green, blue, alpha rows; the fifth column is an offset in 0..255 units), as
// rt::ColorMatrixFilter keeps them.
//
// Each adjustment is applied after what is already in m (m becomes adjustment x m):
//   colorize(color, amount)  mixes in the colour weighted by luminance: amount 0 nothing, 1
//                            the full colour (luminance weights 0.212671, 0.715160, 0.072169)
//   saturation(s)            1 unchanged, 0 grey, above 1 more saturated
//   contrast(c)              1 unchanged; scales each channel by c around 128
//   brightness(b)            1 unchanged; multiplies red, green and blue by b
//   hue(degrees)             turns the hue about the grey axis
// fromSpec builds the matrix of the plugin's vars {colorize, amount (default 1), contrast,
// brightness, saturation, hue}, applied in that order to the identity.
#include <array>
#include <cstdint>

#include "rt/Object.h"

namespace rt::tween::ColorMatrix {

using Values = std::array<double, 20>;

Values identity();
bool isIdentity(const Values& m);
// a applied after b (a x b).
Values concat(const Values& a, const Values& b);

void colorize(Values& m, std::uint32_t color, double amount = 1);
void saturation(Values& m, double s);
void contrast(Values& m, double c);
void brightness(Values& m, double b);
void hue(Values& m, double degrees);

// The matrix for a plugin value (a plain object; anything else gives the identity).
Values fromSpec(const Object* desc);

}  // namespace rt::tween::ColorMatrix
