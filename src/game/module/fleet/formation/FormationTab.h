#pragma once
// The fleet window's formation tab. The class-wide working copy of the fleet's ships
// (tempData: null until the first formation reply) and the ships as the last "fleet/formation"
// reply loaded them (startData: an empty map at first) outlive the tab's visits; the common
// update and the formation request write them.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}
namespace game::utils {
class HashMap;
}

namespace game::module::fleet::formation {

class FormationTab : public display::GameSprite {
    RT_CLASS(FormationTab, display::GameSprite)
public:
    FormationTab();
    ~FormationTab() override;

    static rt::Ref<utils::HashMap>& tempData();
    static rt::Ref<utils::HashMap>& startData();
    // A new map of the ships that can stand on a slot (those with a role_ship_id), in order.
    static rt::Ref<utils::HashMap> placeable(const rt::Ref<utils::HashMap>& ships);

    // The guide's points: the first list ship (while an open slot is free) and the accept
    // button (once none is free); null otherwise.
    rt::Ref<rt::Point> getFirstShipPoint();
    rt::Ref<rt::Point> getFormationAcceptBtnPoint();
};

}  // namespace game::module::fleet::formation
