#include "game/module/item/ItemsTab.h"

namespace game::module::item {

RT_DEFINE_CLASS(ItemsTab, "game.module.item.ItemsTab") {}

}  // namespace game::module::item
