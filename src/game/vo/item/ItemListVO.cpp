#include "game/vo/item/ItemListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/fleet/FormationSimpleVO.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemListVO, "game.vo.item.ItemListVO") {
    c.var(u"totalSpace", &ItemListVO::totalSpace)
        .var(u"itemList", &ItemListVO::itemList)
        .var(u"selectItem", &ItemListVO::selectItem)
        .var(u"ships", &ItemListVO::ships)
        .var(u"formation", &ItemListVO::formation)
        .constructible();
}

ItemListVO::ItemListVO() : itemList(rt::make<PageData>()) {}
ItemListVO::~ItemListVO() = default;

}  // namespace game::vo::item
