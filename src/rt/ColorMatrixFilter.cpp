/*
 * Stores a colour matrix, converts it to and from script arrays, and applies it to single pixels.
 * The setters replace the numbers that applyTo later reads row by row.
 */
#include "rt/ColorMatrixFilter.h"

#include <algorithm>
#include <cmath>

#include "rt/Array.h"

namespace rt {

RT_DEFINE_CLASS(ColorMatrixFilter, "flash.filters.ColorMatrixFilter") {
    c.accessor(u"matrix", &ColorMatrixFilter::matrix, &ColorMatrixFilter::setMatrix)
        .constructible();
}

ColorMatrixFilter::Values ColorMatrixFilter::identity() {
    Values v{};
    // The diagonal of a five-column matrix: row r, column r is index r * 5 + r, giving 0, 6, 12
    // and 18.
    v[0] = v[6] = v[12] = v[18] = 1;
    return v;
}

ColorMatrixFilter::ColorMatrixFilter(const std::vector<double>& m) : matrix_{} {
    for (std::size_t i = 0; i < matrix_.size() && i < m.size(); ++i) matrix_[i] = m[i];
}

Ref<Array> ColorMatrixFilter::matrix() const {
    auto a = make<Array>();
    for (double d : matrix_) a->push(Value(d));
    return a;
}

void ColorMatrixFilter::setMatrix(const Ref<Array>& m) {
    if (!m) {
        matrix_ = identity();
        return;
    }
    // Starts as zeros, so a short list is padded; matrix_ changes only after all entries are
    // converted.
    Values v{};
    for (std::size_t i = 0; i < v.size() && i < m->length(); ++i) {
        double d = toNumber(m->get(i));
        v[i] = std::isnan(d) ? 0 : d;
    }
    matrix_ = v;
}

std::uint32_t ColorMatrixFilter::applyTo(std::uint32_t argb) const {
    // Unpacked as red, green, blue, alpha to match the matrix columns, although alpha is the top
    // byte of the pixel.
    double in[4] = {double((argb >> 16) & 0xFF), double((argb >> 8) & 0xFF), double(argb & 0xFF),
                    double(argb >> 24)};
    std::uint32_t out[4];
    for (int row = 0; row < 4; ++row) {
        const double* m = &matrix_[static_cast<std::size_t>(row) * 5];
        double v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
        // NaN becomes 0 before the clamp, which would let it through to an undefined integer cast.
        // Fractions are cut: 0.5 * 255 = 127.5 gives 127.
        out[row] = static_cast<std::uint32_t>(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 255.0));
    }
    return (out[3] << 24) | (out[0] << 16) | (out[1] << 8) | out[2];
}

Ref<BitmapFilter> ColorMatrixFilter::clone() const { return make<ColorMatrixFilter>(*this); }

}  // namespace rt
