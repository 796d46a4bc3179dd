#include "game/module/shipyard/inherit/ShipInheritItem.h"

namespace game::module::shipyard::inherit {

RT_DEFINE_CLASS(ShipInheritItem, "game.module.shipyard.inherit.ShipInheritItem") {
    c.constructible();
}

ShipInheritItem::ShipInheritItem() = default;
ShipInheritItem::~ShipInheritItem() = default;

}  // namespace game::module::shipyard::inherit
