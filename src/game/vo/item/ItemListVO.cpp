/*
 * Registers the item list's fields with the runtime, with selectItem, ships and formation as
 * bindables, and gives each new list its own PageData.
 */
#include "game/vo/item/ItemListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/fleet/FormationSimpleVO.h"

namespace game::vo::item {

RT_DEFINE_CLASS(ItemListVO, "game.vo.item.ItemListVO") {
    c.var(u"totalSpace", &ItemListVO::totalSpace)
        .var(u"itemList", &ItemListVO::itemList)
        GAME_REGISTER_BINDABLE(selectItem)
        GAME_REGISTER_BINDABLE(ships)
        GAME_REGISTER_BINDABLE(formation)
        .constructible();
}

// Without this, itemList would start as a null reference.
ItemListVO::ItemListVO() : itemList(rt::make<PageData>()) {}

}  // namespace game::vo::item
