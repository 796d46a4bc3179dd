#include "game/module/shipyard/inherit/ShipInheritTab.h"

#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::module::shipyard::inherit {

RT_DEFINE_CLASS(ShipInheritTab, "game.module.shipyard.inherit.ShipInheritTab") {
    c.constructible();
}

ShipInheritTab::ShipInheritTab() = default;
ShipInheritTab::~ShipInheritTab() = default;

void ShipInheritTab::setRadioList(const rt::Ref<game::utils::HashMap>& value) { _radioList = value; }

}  // namespace game::module::shipyard::inherit
