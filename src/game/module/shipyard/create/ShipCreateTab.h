#pragma once
// The shipyard's ship construction tab: so far the tab the window shows and hands purchase and
// construction results to (it holds no placed stuffs yet); its views come with construction.
#include <cstdint>

#include "game/display/GameSprite.h"

namespace rt {
class Point;
}

namespace game::module::shipyard::create {

class ShipCreateTab : public game::display::GameSprite {
    RT_CLASS(ShipCreateTab, game::display::GameSprite)
public:
    ShipCreateTab();
    ~ShipCreateTab() override;

    // The stage point of the stuff the guide has the player drag next; null while there is none.
    rt::Ref<rt::Point> getStuffPoint() const;
    // After a purchase (1) the placed stuffs are kept to be put back; any other type drops them.
    void dealWithTempStuffArray(std::int32_t type);
};

}  // namespace game::module::shipyard::create
