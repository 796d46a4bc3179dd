#include "game/module/item/ItemList.h"

namespace game::module::item {

RT_DEFINE_CLASS(ItemList, "game.module.item.ItemList") { c.constructible(); }

ItemList::ItemList() {
    setItemWidth(52);
    setItemHeight(52);
}

ItemList::~ItemList() = default;

}  // namespace game::module::item
