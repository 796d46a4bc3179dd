#include "game/module/shipyard/ShipItem.h"

#include "game/display/GameTextField.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(ShipItem, "game.module.shipyard.ShipItem") {
    c.var(u"nameText", &ShipItem::nameText).var(u"statusText", &ShipItem::statusText).constructible();
}

ShipItem::ShipItem() {
    nameText = rt::make<display::GameTextField>();
    nameText->setName(u"nameText");
    addChild(nameText);
    statusText = rt::make<display::GameTextField>();
    statusText->setName(u"statusText");
    addChild(statusText);
}

void ShipItem::clear() {}

}  // namespace game::module::shipyard
