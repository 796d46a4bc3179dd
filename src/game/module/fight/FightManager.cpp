/*
 * Runs the entrance of two fleets as a chain of tweens: setShip records each ship's place and
 * sorts the ships into two lists, entrance() moves one list, and rightDone and leftDone pass
 * control on to the next stage. The counter _opening tells a running chain from one that a later
 * setShip has replaced.
 */
#include "game/module/fight/FightManager.h"

#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::fight {

using rt::tween::TweenMax;

RT_DEFINE_CLASS(FightManager, "game.module.fight.FightManager") {}

FightManager::FightManager(Token) {}

std::int32_t FightManager::slotOf(const rt::String& name) {
    // "ship105" splits into "shi" and "105", and the second part is parsed.
    const auto parts = name.split(u"p");
    if (parts.size() < 2) return 0;
    return rt::toInt32(rt::parseInt(parts[1]));
}

void FightManager::setShip(const rt::Ref<rt::Sprite>& shipLay, std::function<void()> fun) {
    shipDcthion.clear();
    doNextfun = std::move(fun);
    _shipLay = shipLay;
    _leftShipArr.clear();
    _rightshipArr.clear();
    ++_opening;
    if (!shipLay) {
        leftDone();
        return;
    }
    for (std::int32_t i = 0; i < shipLay->numChildren(); ++i) {
        auto ship = shipLay->getChildAt(i);
        if (!ship) continue;
        // The place must be noted before entrance() moves the ship; ships sharing a name would
        // share the last place noted.
        shipDcthion[ship->name()] = rt::Point(ship->x(), ship->y());
        const std::int32_t slot = slotOf(ship->name());
        if (slot < 100) {
            if (slot == 1 || slot == 2 || slot == 3 || slot == 5 || slot == 8) {
                _leftShipArr.push_back(ship);
                ship->setVisible(false);
            }
        } else {
            _rightshipArr.push_back(ship);
            ship->setVisible(false);
        }
    }
    shipLay->setVisible(true);
    if (_rightshipArr.empty())
        rightDone();
    else
        entrance(_rightshipArr, OFFSET_X, OFFSET_Y, true);
}

void FightManager::entrance(const std::vector<rt::Ref<rt::DisplayObject>>& ships, double dx, double dy, bool right) {
    const std::uint64_t opening = _opening;
    for (std::size_t i = 0; i < ships.size(); ++i) {
        const auto& ship = ships[i];
        const rt::Point p = shipDcthion[ship->name()];
        TweenMax::fromTo(ship, FADE_TIME, {{u"autoAlpha", 0}}, {{u"autoAlpha", 1}, {u"ease", rt::tween::Circ::easeIn}});
        rt::tween::TweenVars to{{u"x", p.x}, {u"y", p.y}, {u"ease", rt::tween::Linear::easeNone}};
        // All glides last equally long, so the last ship's end stands for the whole side and the
        // stage advances once.
        if (i + 1 == ships.size()) {
            to.set(u"onComplete", rt::tween::Callback(rt::weakly(this, [this, opening, right] {
                       if (opening != _opening) return;
                       right ? rightDone() : leftDone();
                   })));
        }
        // A right ship with its place at 700, 300 starts at 825, 377; the left side gets negated
        // offsets.
        TweenMax::fromTo(ship, GLIDE_TIME, {{u"x", p.x + dx}, {u"y", p.y + dy}}, to);
    }
}

void FightManager::rightDone() {
    if (_leftShipArr.empty())
        leftDone();
    else
        entrance(_leftShipArr, -OFFSET_X, -OFFSET_Y, false);
}

void FightManager::leftDone() {
    // Called through a copy, so a callback that starts another setShip can replace doNextfun while
    // it is running.
    auto fun = doNextfun;
    if (fun) fun();
}

}  // namespace game::module::fight
