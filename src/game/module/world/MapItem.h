#pragma once
// One square tile of the web build's big world map, named after its row and column
// ("world_r3_c7_s1", also its picture's name). loadImage asks the picture cache for the picture
// once the tile lies wholly within the stage widened by a tile on the left and top and three on
// the right and bottom; once asked, it keeps its picture (or stays empty when none arrives).
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::world {

class MapItem : public rt::Sprite {
    RT_CLASS(MapItem, rt::Sprite)
public:
    // The edge of a tile in big-map pixels.
    static constexpr double MAP_GAP_SIZE = 200;

    MapItem();

    void loadImage();

    bool isRequest() const { return _isRequest; }
    const rt::String& requestUrl() const { return _requestUrl; }
    const rt::Ref<rt::Bitmap>& bitmap() const { return _bitmap; }

private:
    void onImgComplete(rt::Event& e, const rt::String& url, const rt::Ref<rt::BitmapData>& bitmapData);

    bool _isRequest = false;
    rt::String _requestUrl = u"";
    rt::Ref<rt::Bitmap> _bitmap;
};

}  // namespace game::module::world
