/*
 * Stacks the three layers of a ship in drawing order, so the texts lie on top. Picture, wake, role
 * and tween are left for the scene to fill in; hasShip derives its answer from the picture layer
 * alone.
 */
#include "game/module/mainHarbor/ShipSprite.h"

#include "game/display/GameTextField.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenMax.h"

namespace game::module::mainHarbor {

RT_DEFINE_CLASS(ShipSprite, "game.module.mainHarbor.ShipSprite") {
    c.var(u"shipLayer", &ShipSprite::shipLayer)
        .var(u"shipTailing", &ShipSprite::shipTailing)
        .var(u"otherShipLayer", &ShipSprite::otherShipLayer)
        .var(u"role", &ShipSprite::role)
        .var(u"textSprit", &ShipSprite::textSprit)
        .getter(u"hasShip", &ShipSprite::hasShip)
        .constructible();
}

ShipSprite::ShipSprite() {
    shipLayer = rt::make<rt::Sprite>();
    shipLayer->setName(u"shipLayer");
    otherShipLayer = rt::make<rt::Sprite>();
    otherShipLayer->setName(u"otherShipLayer");
    textSprit = rt::make<rt::Sprite>();
    textSprit->setName(u"textSprit");
    addChild(shipLayer);
    addChild(otherShipLayer);
    addChild(textSprit);
}

bool ShipSprite::hasShip() const { return shipLayer->numChildren() > 0; }

// Leaves the layers and their children in place, so hasShip answers the same before and after and
// the sprite can take a new tween and new listeners.
void ShipSprite::kill() {
    tweenMax.kill();
    tweenMax = nullptr;
    listeners.clear();
}

}  // namespace game::module::mainHarbor
