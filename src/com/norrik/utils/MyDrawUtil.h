#pragma once
// Bitmap snapshots of display objects: plain, centred on their origin, and as a pixel mask of
// the object's outline. A null object is the null-reference error.
#include "rt/Forward.h"
#include "rt/Object.h"

namespace com::norrik::utils {

class MyDrawUtil {
public:
    // A sprite holding, at (0, 0), a bitmap of the object's truncated width x height drawn in
    // the object's own coordinates.
    static rt::Ref<rt::Sprite> getBitmapSprite(const rt::Ref<rt::DisplayObject>& value);
    // As getBitmapSprite, the bitmap moved by half its size up and left.
    static rt::Ref<rt::Sprite> getBitmapAndCenterPointSprite(const rt::Ref<rt::DisplayObject>& value);
    // A sprite filled with the snapshot on exactly the pixels that are not fully transparent
    // (0x00000000): one 1 x 1 rectangle per such pixel.
    static rt::Ref<rt::Sprite> getBitmapMask(const rt::Ref<rt::DisplayObject>& value);
};

}  // namespace com::norrik::utils
