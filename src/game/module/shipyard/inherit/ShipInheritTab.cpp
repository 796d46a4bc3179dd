#include "game/module/shipyard/inherit/ShipInheritTab.h"

namespace game::module::shipyard::inherit {

RT_DEFINE_CLASS(ShipInheritTab, "game.module.shipyard.inherit.ShipInheritTab") {
    c.constructible();
}

ShipInheritTab::ShipInheritTab() = default;
ShipInheritTab::~ShipInheritTab() = default;

}  // namespace game::module::shipyard::inherit
