/*
 * Loads the picture of one map tile on demand: the first loadImage call that finds the tile inside
 * the widened view asks the cache, and the completion handler fills the bitmap made in the
 * constructor. The tile must be named and placed first, since its name picks the address and its
 * position decides the request.
 */
#include "game/module/world/MapItem.h"

#include "game/common/CommonNew.h"
#include "game/utils/ImgCache.h"
#include "game/utils/ImgUrlUtil.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Weakly.h"

namespace game::module::world {

RT_DEFINE_CLASS(MapItem, "game.module.world.MapItem") { c.constructible(); }

MapItem::MapItem() : _bitmap(rt::make<rt::Bitmap>(nullptr, u"auto", false)) {
    _bitmap->setName(u"bitmap");
    addChild(_bitmap);
}
void MapItem::loadImage() {
    if (_isRequest) return;
    constexpr double G = MAP_GAP_SIZE;
    const rt::Point corner = localToGlobal(rt::Point(0, 0));
    const rt::Rectangle tile(corner.x, corner.y, G, G);
    // With tiles of 200, a tile whose left edge lies from -200 to the stage width + 400 passes.
    const rt::Rectangle view(-G, -G, common::CommonNew::gameStageWidth() + 4 * G,
                             common::CommonNew::gameStageHeight() + 4 * G);
    if (!view.containsRect(tile)) return;
    _isRequest = true;
    _requestUrl = utils::ImgUrlUtil::getWorldItem(name());
    utils::ImgCache::getInstance()->getImg(_requestUrl, rt::weakly(this, &MapItem::onImgComplete));
}

void MapItem::onImgComplete(rt::Event&, const rt::String& url, const rt::Ref<rt::BitmapData>& bitmapData) {
    if (url == _requestUrl) _bitmap->setBitmapData(bitmapData);
}

}  // namespace game::module::world
