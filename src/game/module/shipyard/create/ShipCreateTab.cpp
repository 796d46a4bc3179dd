#include "game/module/shipyard/create/ShipCreateTab.h"

#include "rt/Point.h"
namespace game::module::shipyard::create {

RT_DEFINE_CLASS(ShipCreateTab, "game.module.shipyard.create.ShipCreateTab") {
    c.constructible();
}

ShipCreateTab::ShipCreateTab() = default;
ShipCreateTab::~ShipCreateTab() = default;

rt::Ref<rt::Point> ShipCreateTab::getStuffPoint() const {
    return nullptr;
}

void ShipCreateTab::dealWithTempStuffArray(std::int32_t) {}

}  // namespace game::module::shipyard::create
