#pragma once
// The shipyard's cabin refit tab: so far the tab the window shows and asks for its first cabin's
// guide point (none yet); its views come with the refit feature.
#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::shipyard::reform {

class ShipReformTab : public game::display::GameSprite {
    RT_CLASS(ShipReformTab, game::display::GameSprite)
public:
    ShipReformTab();
    ~ShipReformTab() override;

    // The stage point the guide shows the first cabin at; null while the tab shows no cabin.
    rt::Ref<rt::Point> getFirstSpacePoint() const;
};

}  // namespace game::module::shipyard::reform
