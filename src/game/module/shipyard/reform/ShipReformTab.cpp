#include "game/module/shipyard/reform/ShipReformTab.h"

#include "rt/Point.h"
namespace game::module::shipyard::reform {

RT_DEFINE_CLASS(ShipReformTab, "game.module.shipyard.reform.ShipReformTab") {
    c.constructible();
}

ShipReformTab::ShipReformTab() = default;
ShipReformTab::~ShipReformTab() = default;

rt::Ref<rt::Point> ShipReformTab::getFirstSpacePoint() const {
    return nullptr;
}

}  // namespace game::module::shipyard::reform
