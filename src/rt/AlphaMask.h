#pragma once
// A one-bit coverage mask of a shape, and a sprite that hit-tests through one.
//
//   AlphaMask mask = AlphaMask::ofShape(*outline, outline->getBounds(outline.get()));
//   auto hit = make<AlphaMaskSprite>(std::move(mask));   // a hitArea exact to the shape
//
// ofBitmap keeps the pixels whose 32-bit value is not 0; ofShape samples the shape test of a
// display object (its content and children, visibility ignored) at each pixel centre of the
// area, in the object's own space. Either is made once (its cost grows with the area); a test
// is then one look-up, whatever the shape. Points outside the mask's area miss.
#include <cstdint>
#include <vector>

#include "rt/Rectangle.h"
#include "rt/Sprite.h"

namespace rt {

class BitmapData;
class DisplayObject;

class AlphaMask {
public:
    AlphaMask() = default;
    static AlphaMask ofBitmap(const BitmapData& bitmap, double x = 0, double y = 0);
    static AlphaMask ofShape(const DisplayObject& shape, const Rectangle& area);

    // (x, y) in the space the mask was taken in.
    bool contains(double x, double y) const;
    // The area the mask covers (its pixels set or not).
    Rectangle area() const { return Rectangle(x_, y_, width_, height_); }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::size_t count() const;  // pixels set

private:
    void set(std::int32_t px, std::int32_t py) { bits_[static_cast<std::size_t>(py) * width_ + px] = true; }
    double x_ = 0, y_ = 0;
    std::int32_t width_ = 0, height_ = 0;
    std::vector<bool> bits_;
};

// A sprite whose content is exactly its mask (drawing nothing): a hitArea for an irregular shape.
class AlphaMaskSprite : public Sprite {
    RT_CLASS(AlphaMaskSprite, Sprite)
public:
    explicit AlphaMaskSprite(AlphaMask mask = {});

    const AlphaMask& mask() const { return mask_; }
    Rectangle contentBounds() const override;
    bool contentHit(double x, double y) const override;

private:
    AlphaMask mask_;
};

}  // namespace rt
