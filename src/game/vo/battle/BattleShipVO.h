#pragma once
// A ship of a battle report at the start of the battle.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleShipVO : public rt::Object {
    RT_CLASS(BattleShipVO, rt::Object)
public:
    std::int32_t slot = 0;
    std::int32_t level = 0;
    // the ship model name; boss models contain "B_"
    rt::String model = u"";
};

}  // namespace game::vo::battle
