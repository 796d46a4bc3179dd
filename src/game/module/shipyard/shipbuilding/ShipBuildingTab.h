#pragma once
// The shipyard's ship market tab: so far the tab the window shows and asks for its buy button's
// guide point (none yet); its views come with the market.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::shipyard::shipbuilding {

class ShipBuildingTab : public game::display::GameSprite {
    RT_CLASS(ShipBuildingTab, game::display::GameSprite)
public:
    ShipBuildingTab();
    ~ShipBuildingTab() override;

    // The stage point the guide shows the buy button at; null while the tab has no button.
    rt::Ref<rt::Point> getBuyBtnPoint() const;
};

}  // namespace game::module::shipyard::shipbuilding
