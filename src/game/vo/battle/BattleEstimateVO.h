#pragma once
// The battle estimate of a result: three ratings, 100 or more counting as complete.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleEstimateVO : public rt::Object {
    RT_CLASS(BattleEstimateVO, rt::Object)
public:
    std::uint32_t skill = 0;
    std::uint32_t equip = 0;
    std::uint32_t force = 0;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<BattleEstimateVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::battle
