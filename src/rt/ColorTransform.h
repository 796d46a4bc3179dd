#pragma once
// flash.geom.ColorTransform: per-channel multipliers and offsets (kept as data; nothing is
// drawn). color reads the offsets as 0xRRGGBB; setting it sets the offsets and zeroes the
// red, green and blue multipliers (a tint).
#include <cstdint>

#include "rt/Object.h"
#include "rt/Reflection.h"

namespace rt {

class ColorTransform : public Object {
    RT_CLASS(ColorTransform, Object)
public:
    ColorTransform() = default;
    ColorTransform(double redMultiplier, double greenMultiplier = 1, double blueMultiplier = 1,
                   double alphaMultiplier = 1, double redOffset = 0, double greenOffset = 0,
                   double blueOffset = 0, double alphaOffset = 0)
        : redMultiplier(redMultiplier), greenMultiplier(greenMultiplier),
          blueMultiplier(blueMultiplier), alphaMultiplier(alphaMultiplier), redOffset(redOffset),
          greenOffset(greenOffset), blueOffset(blueOffset), alphaOffset(alphaOffset) {}

    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    std::uint32_t color() const;
    void setColor(std::uint32_t rgb);
    // this then second
    void concat(const ColorTransform& second);
    bool isIdentity() const;
    // Applies the transform to one 0xAARRGGBB pixel.
    std::uint32_t applyTo(std::uint32_t argb) const;

    String toString() const override;
};

}  // namespace rt
