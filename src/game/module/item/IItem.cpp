/*
 * Registers the item window's interface with the reflection system, without any members.
 */
#include "game/module/item/IItem.h"

namespace game::module::item {

RT_DEFINE_CLASS(IItem, "game.module.item.IItem") {}

}  // namespace game::module::item
