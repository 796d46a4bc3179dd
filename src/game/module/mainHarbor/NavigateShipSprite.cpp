/*
 * Builds a small ship from a library clip and turns it by cross-fading its direction pictures. The
 * constructor starts on code 3 and then centres the layer; later calls of showShip choose one
 * even-numbered picture and start a short tween on each picture found. The destructor ends the
 * tweens that may still be running on those pictures.
 */
#include "game/module/mainHarbor/NavigateShipSprite.h"

#include <cmath>

#include "assets/Symbols.h"
#include "rt/MovieClip.h"
#include "rt/tween/TweenLite.h"

namespace game::module::mainHarbor {

using rt::tween::TweenLite;

RT_DEFINE_CLASS(NavigateShipSprite, "game.module.mainHarbor.NavigateShipSprite") {
    c.var(u"shipLayer", &NavigateShipSprite::shipLayer).constructible();
}

NavigateShipSprite::NavigateShipSprite() : shipLayer(rt::make<rt::Sprite>()) {
    setMouseChildren(false);
    setMouseEnabled(false);
    shipLayer->setName(u"shipLayer");
    addChild(shipLayer);
    _ship = assets::Symbols::create<rt::MovieClip>(u"navigateShip");
    // The empty clip keeps _ship non-null, so showShip and the destructor can look up children
    // without a check.
    if (!_ship) _ship = rt::make<rt::MovieClip>();
    _ship->setName(u"ship");
    shipLayer->addChild(_ship);
    showShip(3);
    // Adding 0.5 before the floor rounds half the size to a whole pixel: a width of 41 gives
    // floor(21.0), so x becomes -21.
    shipLayer->setX(-std::floor(shipLayer->width() / 2 + 0.5));
    shipLayer->setY(-std::floor(shipLayer->height() / 2 + 0.5));
}

NavigateShipSprite::~NavigateShipSprite() {
    for (int k = 1; k <= 8; ++k)
        if (auto child = _ship->getChildByName(u"ship" + rt::numberToString(k))) TweenLite::killTweensOf(child);
}

void NavigateShipSprite::showShip(int value) {
    int picture = 0;
    // An odd code shares the next even picture: 7 and 8 both show ship8. Outside the range picture
    // stays 0, which no k matches.
    if (value >= 0 && value <= 2) picture = 2;
    else if (value == 3 || value == 4) picture = 4;
    else if (value == 5 || value == 6) picture = 6;
    else if (value == 7 || value == 8) picture = 8;
    for (int k = 1; k <= 8; ++k)
        if (auto child = _ship->getChildByName(u"ship" + rt::numberToString(k)))
            TweenLite::to(child, 0.1, {{u"autoAlpha", k == picture ? 1 : 0}});
}

}  // namespace game::module::mainHarbor
