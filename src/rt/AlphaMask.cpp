#include "rt/AlphaMask.h"

#include <algorithm>
#include <cmath>

#include "rt/BitmapData.h"
#include "rt/DisplayObject.h"

namespace rt {

AlphaMask AlphaMask::ofBitmap(const BitmapData& bitmap, double x, double y) {
    AlphaMask m;
    m.x_ = x;
    m.y_ = y;
    m.width_ = bitmap.width();
    m.height_ = bitmap.height();
    m.bits_.assign(static_cast<std::size_t>(m.width_) * m.height_, false);
    for (std::int32_t py = 0; py < m.height_; ++py)
        for (std::int32_t px = 0; px < m.width_; ++px)
            if (bitmap.getPixel32(px, py) != 0) m.set(px, py);
    return m;
}

AlphaMask AlphaMask::ofShape(const DisplayObject& shape, const Rectangle& area) {
    AlphaMask m;
    m.x_ = std::floor(area.x);
    m.y_ = std::floor(area.y);
    // Whole pixels only, and never more than a bitmap may hold.
    m.width_ = std::clamp(static_cast<std::int32_t>(std::ceil(area.x + area.width) - m.x_), 0, 8191);
    m.height_ = std::clamp(static_cast<std::int32_t>(std::ceil(area.y + area.height) - m.y_), 0, 8191);
    if (!(area.width > 0) || !(area.height > 0)) m.width_ = m.height_ = 0;
    m.bits_.assign(static_cast<std::size_t>(m.width_) * m.height_, false);
    for (std::int32_t py = 0; py < m.height_; ++py)
        for (std::int32_t px = 0; px < m.width_; ++px)
            if (shape.shapeHit(m.x_ + px + 0.5, m.y_ + py + 0.5)) m.set(px, py);
    return m;
}

bool AlphaMask::contains(double x, double y) const {
    const double fx = std::floor(x - x_), fy = std::floor(y - y_);
    if (!(fx >= 0 && fy >= 0 && fx < width_ && fy < height_)) return false;
    return bits_[static_cast<std::size_t>(fy) * width_ + static_cast<std::size_t>(fx)];
}

std::size_t AlphaMask::count() const { return static_cast<std::size_t>(std::count(bits_.begin(), bits_.end(), true)); }

RT_DEFINE_CLASS(AlphaMaskSprite, "rt.AlphaMaskSprite") {}

AlphaMaskSprite::AlphaMaskSprite(AlphaMask mask) : mask_(std::move(mask)) {}

Rectangle AlphaMaskSprite::contentBounds() const { return mask_.count() ? mask_.area() : Rectangle(); }
bool AlphaMaskSprite::contentHit(double x, double y) const { return mask_.contains(x, y); }

}  // namespace rt
