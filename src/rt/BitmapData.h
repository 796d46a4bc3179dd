#pragma once
// flash.display.BitmapData: pixels in memory as 0xAARRGGBB (not premultiplied). An opaque
// bitmap (transparent false) keeps every alpha at 0xFF.
//
// Sizes: 1..8191 on a side (so at most 8191 x 8191 in all), else ArgumentError
// "Error #2015: Invalid BitmapData.". After dispose() every use throws that error. The pixels
// are allocated on the first pixel write or whole-buffer access; reads before that see the
// fill colour, so a large bitmap that is only measured costs no memory. Reads and
// writes outside the bitmap do nothing (reads give 0). draw(source) paints a placeholder: the
// source's bounds (through the matrix) filled with kPlaceholderColor; a BitmapData or Bitmap
// source is copied pixel for pixel when the matrix only translates.
#include <cstdint>
#include <vector>

#include "rt/Matrix.h"
#include "rt/Rectangle.h"

namespace rt {

class DisplayObject;

class BitmapData : public Object {
    RT_CLASS(BitmapData, Object)
public:
    static constexpr std::uint32_t kPlaceholderColor = 0xFF808080;

    BitmapData(std::int32_t width, std::int32_t height, bool transparent = true,
               std::uint32_t fillColor = 0xFFFFFFFF);

    std::int32_t width() const;
    std::int32_t height() const;
    bool transparent() const;
    Rectangle rect() const;
    bool disposed() const { return disposed_; }

    std::uint32_t getPixel(std::int32_t x, std::int32_t y) const;    // 0xRRGGBB
    std::uint32_t getPixel32(std::int32_t x, std::int32_t y) const;  // 0xAARRGGBB
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t rgb);  // keeps the alpha
    void setPixel32(std::int32_t x, std::int32_t y, std::uint32_t argb);
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // Copies sourceRect of source to destPoint; mergeAlpha blends by the source alpha.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    void draw(const BitmapData& source, const Matrix* matrix = nullptr);
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr);
    Ref<BitmapData> clone() const;
    void dispose();
    // No-ops kept for source compatibility.
    void lock() {}
    void unlock() {}

    // The pixels row by row (for inspection; allocates them).
    const std::vector<std::uint32_t>& pixels() const;
    // Have the pixels been allocated yet?
    bool pixelsAllocated() const { return !pixels_.empty(); }

private:
    void check() const;
    void allocate() const;
    std::uint32_t fix(std::uint32_t argb) const { return transparent_ ? argb : (argb | 0xFF000000u); }
    void fillClipped(double x0, double y0, double x1, double y1, std::uint32_t argb);

    std::int32_t width_, height_;
    bool transparent_;
    bool disposed_ = false;
    std::uint32_t fill_;
    mutable std::vector<std::uint32_t> pixels_;  // empty until first needed
};

}  // namespace rt
