#pragma once
// One target of an attack: its values before the hit and the changes the hit made.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::battle {

class BattleRoundTargetVO : public rt::Object {
    RT_CLASS(BattleRoundTargetVO, rt::Object)
public:
    std::int32_t slot = 0;
    std::int32_t mp = 0;
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    std::int32_t effect_mp = 0;
    std::int32_t effect_sailors = 0;
    std::int32_t effect_supply = 0;
    // "MISS" for a miss
    rt::String hit = u"";
};

}  // namespace game::vo::battle
