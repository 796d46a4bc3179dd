#pragma once
// The shipyard's ship detail tab: so far the tab the window shows; its views come with the detail feature.
#include "game/display/GameSprite.h"

namespace game::module::shipyard::shipDetail {

class ShipDetailTab : public game::display::GameSprite {
    RT_CLASS(ShipDetailTab, game::display::GameSprite)
public:
    ShipDetailTab();
    ~ShipDetailTab() override;
};

}  // namespace game::module::shipyard::shipDetail
