#pragma once
// One ship on a harbour scene (the home harbour, and later the guild-battle and harbour-war
// scenes and the world map): three layers in this order, the ship picture (shipLayer, which the
// bobbing tweens move), an extra layer (otherShipLayer, empty on the home harbour) and the texts
// (textSprit: the name and the title line, above the ship). shipTailing is the wake, attached to
// the picture's "tailing" marker; tweenMax the ship's own bobbing tween (the other players'
// ships), role the player it belongs to, effect a third text the guild-battle scene fills.
//
// The sprite owns its tween: kill() stops it and drops the hover and click listeners the scene
// added on it (the scene calls it before it lets the sprite go, or keeps it for its next
// drawing, as the home harbour does).
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::mainHarbor {

class ShipSprite : public rt::Sprite {
    RT_CLASS(ShipSprite, rt::Sprite)
public:
    ShipSprite();

    rt::Ref<rt::Sprite> shipLayer;
    rt::Ref<rt::MovieClip> shipTailing;
    rt::Ref<rt::Sprite> otherShipLayer;
    rt::tween::Held<> tweenMax;  // endless: it stops with the ship at the latest
    rt::Ref<vo::main::RoleVO> role;
    rt::Ref<display::GameTextField> effect;
    rt::Ref<rt::Sprite> textSprit;

    // Whether a ship picture is in.
    bool hasShip() const;
    // Kills tweenMax and removes the listeners held in listeners.
    void kill();

    // The scene's listeners on this sprite (removed by kill and when the sprite goes).
    rt::Connections listeners;
};

}  // namespace game::module::mainHarbor
