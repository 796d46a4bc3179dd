#include "game/module/item/Item.h"

namespace game::module::item {

RT_DEFINE_CLASS(Item, "game.module.item.Item") { c.implements<IItem>().staticInstance(); }

Item::Item(Token) { setName(u"item"); }

Item::~Item() = default;

}  // namespace game::module::item
