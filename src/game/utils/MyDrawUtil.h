#pragma once
// Drawing helpers. getBitmapSprite: a new sprite holding at (0, 0) one bitmap (pixel snapping
// "auto", no smoothing) of a transparent picture of the object's width x height (whole pixels,
// at least 1 and at most the largest bitmap side) into which the object is drawn; the object's
// own position, scale and alpha are not applied.
#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::utils {

class MyDrawUtil {
public:
    static rt::Ref<rt::Sprite> getBitmapSprite(const rt::Ref<rt::DisplayObject>& value);
};

}  // namespace game::utils
