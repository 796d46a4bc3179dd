#pragma once
// The fleet window's equipment tab. So far the guide's two points (the origin) and a record of the calls; the tab comes with the equipment.
#include <string>
#include <vector>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::fleet::equipment {

class EquipmentTab : public display::GameSprite {
    RT_CLASS(EquipmentTab, display::GameSprite)
public:
    EquipmentTab();
    ~EquipmentTab() override;

    rt::Ref<rt::Point> getEquipmentPoint();
    rt::Ref<rt::Point> getBestEquipBtn();
    // What the window forwarded, in order ("name(argument)").
    std::vector<std::string> calls;
};

}  // namespace game::module::fleet::equipment
