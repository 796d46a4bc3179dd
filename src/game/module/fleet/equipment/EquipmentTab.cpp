#include "game/module/fleet/equipment/EquipmentTab.h"

#include "rt/Point.h"

namespace game::module::fleet::equipment {

RT_DEFINE_CLASS(EquipmentTab, "game.module.fleet.equipment.EquipmentTab") {}

EquipmentTab::EquipmentTab() { setName(u"equipmentTab"); }
EquipmentTab::~EquipmentTab() = default;

rt::Ref<rt::Point> EquipmentTab::getEquipmentPoint() {
    calls.push_back("getEquipmentPoint()");
    return rt::make<rt::Point>();
}
rt::Ref<rt::Point> EquipmentTab::getBestEquipBtn() {
    calls.push_back("getBestEquipBtn()");
    return rt::make<rt::Point>();
}
}  // namespace game::module::fleet::equipment
