#pragma once
// The boss of a guild-battle fort.
#include "rt/Reflection.h"
#include <cstdint>
#include <limits>

namespace game::vo::boss {
class BossSimpleVO;
}

namespace game::vo::corps {

class CorpsBossInfoVO : public rt::Object {
    RT_CLASS(CorpsBossInfoVO, rt::Object)
public:
    std::uint32_t boss_id = 0;
    double life = std::numeric_limits<double>::quiet_NaN();
    std::uint32_t level = 0;
    std::uint32_t rank = 0;
    std::uint32_t total_life = 0;
    // The static boss of boss_id (null when the table has none).
    rt::Ref<boss::BossSimpleVO> bossSimpleVO;
    // A new record from one decoded reply object (same-named members copied).
    static rt::Ref<CorpsBossInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
