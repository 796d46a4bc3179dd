/*
 * Stores and edits a pixel grid that is allocated late: until the first write or whole-buffer
 * access an empty pixels_ stands for a grid full of fill_. Public operations call check() first,
 * so a disposed bitmap throws before its coordinates are even looked at. Writers then clip, call
 * allocate() and pass colours through fix(), which keeps opaque bitmaps opaque. Drawing ends
 * either in copyPixels(), for unscaled bitmaps, or in fillClipped(), for placeholders.
 */
#include "rt/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "rt/Bitmap.h"

namespace rt {

RT_DEFINE_CLASS(BitmapData, "flash.display.BitmapData") {
    c.getter(u"width", &BitmapData::width)
        .getter(u"height", &BitmapData::height)
        .getter(u"transparent", &BitmapData::transparent);
}

namespace {
[[noreturn]] void invalid() { throw ArgumentError(u"Error #2015: Invalid BitmapData.", 2015); }

// Source-over blending of colours that are not premultiplied: each channel is weighted by its
// alpha and divided by the resulting alpha. Half-transparent red 0x80FF0000 over blue 0xFF0000FF
// has a = 128/255 and b = 127/255, which gives 0xFF80007F.
std::uint32_t blend(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    std::uint32_t da = dst >> 24;
    double a = sa / 255.0, b = (da / 255.0) * (1 - a);
    double outA = a + b;
    auto mix = [&](int shift) {
        double s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        double v = outA > 0 ? (s * a + d * b) / outA : 0;
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    auto A = static_cast<std::uint32_t>(std::lround(outA * 255));
    return (A << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}
}  // namespace

BitmapData::BitmapData(std::int32_t width, std::int32_t height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    if (width <= 0 || height <= 0 || width > 8191 || height > 8191) invalid();
    fill_ = fix(fillColor);
}

void BitmapData::allocate() const {
    // The constructor refuses sizes below 1, so an allocated grid is never empty and empty() can
    // mean "not allocated yet". The method is const because reads such as pixels() need it too;
    // pixels_ is mutable for that.
    if (pixels_.empty()) pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill_);
}

void BitmapData::check() const {
    if (disposed_) invalid();
}

std::int32_t BitmapData::width() const { check(); return width_; }
std::int32_t BitmapData::height() const { check(); return height_; }
bool BitmapData::transparent() const { check(); return transparent_; }
Rectangle BitmapData::rect() const { check(); return Rectangle(0, 0, width_, height_); }

const std::vector<std::uint32_t>& BitmapData::pixels() const {
    check();
    allocate();
    return pixels_;
}

std::uint32_t BitmapData::getPixel32(std::int32_t x, std::int32_t y) const {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Answers from the fill colour so that a single read does not allocate the whole grid.
    if (pixels_.empty()) return fill_;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

std::uint32_t BitmapData::getPixel(std::int32_t x, std::int32_t y) const { return getPixel32(x, y) & 0xFFFFFF; }

void BitmapData::setPixel32(std::int32_t x, std::int32_t y, std::uint32_t argb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    allocate();
    pixels_[static_cast<std::size_t>(y) * width_ + x] = fix(argb);
}

void BitmapData::setPixel(std::int32_t x, std::int32_t y, std::uint32_t rgb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    allocate();
    std::uint32_t& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    // The old alpha stays, so an opaque bitmap remains opaque without fix().
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
}

void BitmapData::fillClipped(double x0, double y0, double x1, double y1, std::uint32_t argb) {
    // Written as negated comparisons so that NaN edges also return here, before they could reach
    // the integer casts.
    if (!(x1 > x0) || !(y1 > y0)) return;
    auto clampX = [&](double v) { return static_cast<std::int32_t>(std::clamp(std::floor(v), 0.0, double(width_))); };
    auto clampY = [&](double v) { return static_cast<std::int32_t>(std::clamp(std::floor(v), 0.0, double(height_))); };
    // Edges are widened to whole pixels and then clipped: x from 1.2 to 3.1 gives l = 1 and r = 4,
    // which fills columns 1 to 3. The right and bottom edges are exclusive.
    std::int32_t l = clampX(x0), r = clampX(std::ceil(x1)), t = clampY(y0), b = clampY(std::ceil(y1));
    std::uint32_t v = fix(argb);
    if (l >= r || t >= b) return;
    allocate();
    for (std::int32_t y = t; y < b; ++y)
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + l,
                  pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + r, v);
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    check();
    fillClipped(r.x, r.y, r.x + r.width, r.y + r.height, argb);
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    check();
    source.check();
    // Also turns away NaN sizes. Fractions of a size are dropped below, so a width of 2.9 copies
    // two columns.
    if (!(sourceRect.width > 0) || !(sourceRect.height > 0)) return;
    auto sx0 = static_cast<std::int64_t>(std::floor(sourceRect.x));
    auto sy0 = static_cast<std::int64_t>(std::floor(sourceRect.y));
    auto w = static_cast<std::int64_t>(std::floor(sourceRect.width));
    auto h = static_cast<std::int64_t>(std::floor(sourceRect.height));
    auto dx0 = static_cast<std::int64_t>(std::floor(destPoint.x));
    auto dy0 = static_cast<std::int64_t>(std::floor(destPoint.y));
    if (!std::isfinite(sourceRect.x) || !std::isfinite(sourceRect.y) || !std::isfinite(destPoint.x) ||
        !std::isfinite(destPoint.y))
        return;
    // A copy of the source rows in case source and destination are the same bitmap.
    std::vector<std::uint32_t> src = source.pixels();
    allocate();
    for (std::int64_t j = 0; j < h; ++j) {
        std::int64_t sy = sy0 + j, dy = dy0 + j;
        // Rows, and columns below, are tested one by one against both bitmaps, so a rectangle that
        // hangs over either one still copies the part they share.
        if (sy < 0 || sy >= source.height_ || dy < 0 || dy >= height_) continue;
        for (std::int64_t i = 0; i < w; ++i) {
            std::int64_t sx = sx0 + i, dx = dx0 + i;
            if (sx < 0 || sx >= source.width_ || dx < 0 || dx >= width_) continue;
            std::uint32_t s = src[static_cast<std::size_t>(sy * source.width_ + sx)];
            if (!source.transparent_) s |= 0xFF000000u;
            std::uint32_t& d = pixels_[static_cast<std::size_t>(dy * width_ + dx)];
            // Even a plain copy goes through fix(): a transparent source pixel copied into an
            // opaque bitmap gets alpha 0xFF.
            d = fix(mergeAlpha ? blend(s, d) : s);
        }
    }
}

void BitmapData::draw(const BitmapData& source, const Matrix* matrix) {
    check();
    source.check();
    // Without scaling or rotation the offset becomes the destination point, which copyPixels()
    // floors: tx = 2.7 starts at column 2. Alpha is merged, so clear source pixels leave the
    // destination as it was.
    if (!matrix || (matrix->a == 1 && matrix->b == 0 && matrix->c == 0 && matrix->d == 1)) {
        Point at = matrix ? Point(matrix->tx, matrix->ty) : Point();
        copyPixels(source, source.rect(), at, true);
        return;
    }
    Rectangle r = matrix->transformRect(source.rect());
    fillClipped(r.x, r.y, r.right(), r.bottom(), kPlaceholderColor);
}

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix) {
    check();
    if (auto* bmp = dynamic_cast<const Bitmap*>(&source)) {
        // Testing disposed() here keeps a disposed bitmap out of the other draw(), whose source
        // check would throw; such a Bitmap is handled by its bounds instead.
        if (bmp->bitmapData() && !bmp->bitmapData()->disposed()) {
            draw(*bmp->bitmapData(), matrix);
            return;
        }
    }
    Rectangle r = source.boundsUnder(matrix ? *matrix : Matrix());
    fillClipped(r.x, r.y, r.right(), r.bottom(), kPlaceholderColor);
}

Ref<BitmapData> BitmapData::clone() const {
    check();
    auto copy = make<BitmapData>(width_, height_, transparent_, 0);
    // The raw fill colour and the possibly empty pixel vector are copied as they are, so cloning
    // an unallocated bitmap allocates no pixels.
    copy->fill_ = fill_;
    copy->pixels_ = pixels_;
    return copy;
}

void BitmapData::dispose() {
    disposed_ = true;
    pixels_.clear();
    // clear() alone would keep the capacity; this asks for the memory back.
    pixels_.shrink_to_fit();
}

}  // namespace rt
