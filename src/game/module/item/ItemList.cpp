#include "game/module/item/ItemList.h"

#include "game/display/GameTextField.h"
#include "rt/Sprite.h"

namespace game::module::item {

RT_DEFINE_CLASS(ItemList, "game.module.item.ItemList") {
    c.constructible().var(u"icon", &ItemList::icon).var(u"numText", &ItemList::numText);
}

ItemList::ItemList() {
    setItemWidth(52);
    setItemHeight(52);
    icon = rt::make<rt::Sprite>();
    icon->setName(u"icon");
    addChild(icon);
    numText = rt::make<display::GameTextField>();
    numText->setName(u"numText");
    numText->setY(34);
    numText->setWidth(50);
    numText->setHeight(18);
    addChild(numText);
}

ItemList::~ItemList() = default;

}  // namespace game::module::item
