#pragma once
// The small ship that sails across a map (the fleet on the world map, the ship on the story's
// fort map), centred on its origin and never taking the pointer. It shows one of the direction
// pictures ("ship1" ... "ship8") of the library clip "navigateShip" by the heading of its
// movement: 0 standing, 1 up, 2 up and right, ... 8 up and left (only the diagonal pictures are
// used; a code outside 0 to 8 fades every picture out). Without the clip it is an empty container.
#include "rt/Forward.h"
#include "rt/Sprite.h"

namespace game::module::mainHarbor {

class NavigateShipSprite : public rt::Sprite {
    RT_CLASS(NavigateShipSprite, rt::Sprite)
public:
    NavigateShipSprite();
    ~NavigateShipSprite() override;

    // Fades the heading's picture in and the others out in 0.1 s.
    void showShip(int value);

    rt::Ref<rt::Sprite> shipLayer;

private:
    rt::Ref<rt::MovieClip> _ship;
};

}  // namespace game::module::mainHarbor
