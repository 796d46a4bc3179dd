#include "game/utils/MyDrawUtil.h"

#include <algorithm>

#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Sprite.h"

namespace game::utils {

namespace {

// A bitmap side for a display size: whole pixels, within the sizes a bitmap may have (an empty
// or huge view still gets its snapshot instead of an invalid-bitmap error).
std::int32_t side(double size) {
    if (!(size >= 1)) return 1;
    return static_cast<std::int32_t>(std::min(size, 8191.0));
}

}  // namespace

rt::Ref<rt::Sprite> MyDrawUtil::getBitmapSprite(const rt::Ref<rt::DisplayObject>& value) {
    auto picture = rt::make<rt::BitmapData>(side(value->width()), side(value->height()), true, 0x00FFFFFF);
    picture->draw(*value);
    auto sprite = rt::make<rt::Sprite>();
    sprite->addChild(rt::make<rt::Bitmap>(picture, u"auto", false));
    return sprite;
}

}  // namespace game::utils
