#pragma once
// One side's figures in an attack of a watched harbour war.
#include "rt/Reflection.h"
#include <cstdint>

namespace game::vo::war {

class WarBattleStatusVO : public rt::Object {
    RT_CLASS(WarBattleStatusVO, rt::Object)
public:
    std::int32_t sailors = 0;
    std::int32_t effect_sailors = 0;
    rt::String user_id = u"";
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<WarBattleStatusVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::war
