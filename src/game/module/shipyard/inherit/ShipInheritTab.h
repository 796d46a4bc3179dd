#pragma once
// The shipyard's inheritance tab: so far the tab the window shows; its views come with the inheritance feature.
#include "game/display/GameSprite.h"

namespace game::module::shipyard::inherit {

class ShipInheritTab : public game::display::GameSprite {
    RT_CLASS(ShipInheritTab, game::display::GameSprite)
public:
    ShipInheritTab();
    ~ShipInheritTab() override;
};

}  // namespace game::module::shipyard::inherit
