#pragma once
// A member's state after a duel of a watched harbour war: the member, the sailors reported
// and the effect sailors (read, shown nowhere). No key.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarBattleStatusVO : public rt::Object {
    RT_CLASS(WarBattleStatusVO, rt::Object)
public:
    rt::String user_id;
    std::int32_t sailors = 0;
    std::int32_t effect_sailors = 0;
    // The three fields from the same-named keys, without presence tests.
    static rt::Ref<WarBattleStatusVO> getInstance(const rt::Value& object);
};

}  // namespace game::vo::war
