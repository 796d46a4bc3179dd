#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"

#include "rt/Point.h"
namespace game::module::shipyard::shipbuilding {

RT_DEFINE_CLASS(ShipBuildingTab, "game.module.shipyard.shipbuilding.ShipBuildingTab") {
    c.constructible();
}

ShipBuildingTab::ShipBuildingTab() = default;
ShipBuildingTab::~ShipBuildingTab() = default;

rt::Ref<rt::Point> ShipBuildingTab::getBuyBtnPoint() const {
    return nullptr;
}

}  // namespace game::module::shipyard::shipbuilding
