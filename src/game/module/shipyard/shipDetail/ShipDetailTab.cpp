#include "game/module/shipyard/shipDetail/ShipDetailTab.h"

namespace game::module::shipyard::shipDetail {

RT_DEFINE_CLASS(ShipDetailTab, "game.module.shipyard.shipDetail.ShipDetailTab") {
    c.constructible();
}

ShipDetailTab::ShipDetailTab() = default;
ShipDetailTab::~ShipDetailTab() = default;

}  // namespace game::module::shipyard::shipDetail
