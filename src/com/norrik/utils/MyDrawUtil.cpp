/*
 * Draws a display object into a transparent bitmap through one shared helper and wraps the result
 * in a new sprite. Two functions show the bitmap itself; the third reads its pixels back and fills
 * only the drawn ones.
 */
#include "com/norrik/utils/MyDrawUtil.h"

#include <cmath>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/DisplayObject.h"
#include "rt/Graphics.h"
#include "rt/Sprite.h"

namespace com::norrik::utils {

namespace {

// A snapshot of value in its own coordinates; null when it has no pixels (zero width or height).
rt::Ref<rt::BitmapData> snapshot(const rt::DisplayObject& value, std::uint32_t fill) {
    // Sizes are cut, not rounded: 10.9 becomes 10, and 0.6 becomes 0, which yields null.
    const auto w = static_cast<std::int32_t>(std::trunc(value.width()));
    const auto h = static_cast<std::int32_t>(std::trunc(value.height()));
    if (w < 1 || h < 1) return nullptr;
    auto data = rt::make<rt::BitmapData>(w, h, true, fill);
    data->draw(value);
    return data;
}

}  // namespace

rt::Ref<rt::Sprite> MyDrawUtil::getBitmapSprite(const rt::Ref<rt::DisplayObject>& value) {
    auto sprite = rt::make<rt::Sprite>();
    auto bitmap = rt::make<rt::Bitmap>(snapshot(*value, 0x00FFFFFF), u"auto", false);
    sprite->addChild(bitmap);
    return sprite;
}

rt::Ref<rt::Sprite> MyDrawUtil::getBitmapAndCenterPointSprite(const rt::Ref<rt::DisplayObject>& value) {
    auto sprite = rt::make<rt::Sprite>();
    auto bitmap = rt::make<rt::Bitmap>(snapshot(*value, 0x00FFFFFF), u"auto", false);
    sprite->addChild(bitmap);
    // A 40 x 30 bitmap lands at (-20, -15), putting its middle on the sprite's origin.
    bitmap->setX(-(bitmap->width() * 0.5));
    bitmap->setY(-(bitmap->height() * 0.5));
    return sprite;
}

rt::Ref<rt::Sprite> MyDrawUtil::getBitmapMask(const rt::Ref<rt::DisplayObject>& value) {
    auto sprite = rt::make<rt::Sprite>();
    // The fill is 0 because the test below compares the whole 32-bit pixel, colour included, with
    // 0.
    rt::Ref<rt::BitmapData> data = snapshot(*value, 0);
    if (!data) return sprite;
    rt::Graphics& g = *sprite->graphics();
    // Without a matrix the fill starts at the sprite's origin, so each rectangle shows the
    // snapshot pixel at its own coordinates.
    g.beginBitmapFill(data, nullptr, true, false);
    for (std::int32_t x = 0; x < data->width(); ++x)
        for (std::int32_t y = 0; y < data->height(); ++y)
            if (data->getPixel32(x, y) != 0) g.drawRect(x, y, 1, 1);
    return sprite;
}

}  // namespace com::norrik::utils
