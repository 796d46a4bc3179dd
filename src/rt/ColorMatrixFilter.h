#pragma once
// flash.filters.ColorMatrixFilter: a 4 x 5 matrix (20 numbers, row-major: red, green, blue,
// alpha rows; the fifth column is the offset). A list that is not 20 long is padded with
// zeros or cut. The default is the identity.
#include <array>
#include <cstdint>
#include <vector>

#include "rt/BitmapFilter.h"

namespace rt {

class Array;

class ColorMatrixFilter : public BitmapFilter {
    RT_CLASS(ColorMatrixFilter, BitmapFilter)
public:
    using Values = std::array<double, 20>;
    static Values identity();

    ColorMatrixFilter() : matrix_(identity()) {}
    explicit ColorMatrixFilter(const Values& m) : matrix_(m) {}
    explicit ColorMatrixFilter(const std::vector<double>& m);

    const Values& values() const { return matrix_; }
    void setValues(const Values& m) { matrix_ = m; }
    // A new array of the 20 numbers; setting copies them (null: the identity).
    Ref<Array> matrix() const;
    void setMatrix(const Ref<Array>& m);
    // Applies the matrix to one 0xAARRGGBB pixel (channels clamped to 0..255).
    std::uint32_t applyTo(std::uint32_t argb) const;

    Ref<BitmapFilter> clone() const override;

private:
    Values matrix_;
};

}  // namespace rt
