#pragma once
// The opening of a battle in which both fleets sail into their places: the right-hand
// (defending) ships glide in together from the lower right, then the left-hand ships from the
// upper left, and once the last left ship is in place the battle screen is called back:
//
//   FightManager::getInstance()->setShip(shipLayer, [this] { startRounds(); });
//
// A ship's slot is read from its display name ("ship" + slot: the number after the "p"). The
// right side is every slot from 100 on; of the left side only slots 1, 2, 3, 5 and 8 sail in
// (the others stay where and as they are). Each ship fades in over 0.5 s (Circ.easeIn) while it
// glides 125 px across and 77 px up or down to its place over 1.5 s (linear). The callback runs
// once; a side with no ship to bring in is over at once, so the opening never stalls. Each
// opening starts its lists afresh.
#include <functional>
#include <unordered_map>
#include <vector>

#include "rt/Forward.h"
#include "rt/Point.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::fight {

class FightManager : public rt::Object, public rt::Singleton<FightManager> {
    RT_CLASS(FightManager, rt::Object)
public:
    static constexpr double OFFSET_X = 125;
    static constexpr double OFFSET_Y = 77;
    static constexpr double FADE_TIME = 0.5;
    static constexpr double GLIDE_TIME = 1.5;

    explicit FightManager(Token);

    void setShip(const rt::Ref<rt::Sprite>& shipLay, std::function<void()> fun);

    // The battle position of each ship by name, as the last setShip found it.
    std::unordered_map<rt::String, rt::Point> shipDcthion;
    std::function<void()> doNextfun;

    // The slot of a ship name ("ship105" gives 105; 0 for a name without a number after "p").
    static std::int32_t slotOf(const rt::String& name);

private:
    void entrance(const std::vector<rt::Ref<rt::DisplayObject>>& ships, double dx, double dy, bool right);
    void rightDone();
    void leftDone();

    rt::Ref<rt::Sprite> _shipLay;
    std::vector<rt::Ref<rt::DisplayObject>> _leftShipArr;
    std::vector<rt::Ref<rt::DisplayObject>> _rightshipArr;
    // Bumped by every setShip: a glide of an earlier opening calls back nothing.
    std::uint64_t _opening = 0;
};

}  // namespace game::module::fight
