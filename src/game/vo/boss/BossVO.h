#pragma once
// The harbour boss of a running boss activity: its id, level and harbour, its life and the
// seconds it has left.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::boss {

class BossSimpleVO;

class BossVO : public rt::Object {
    RT_CLASS(BossVO, rt::Object)
public:
    BossVO();
    ~BossVO() override;

    std::uint32_t boss_id = 0;
    std::uint32_t level = 0;
    std::uint32_t harbor_id = 0;
    std::uint32_t left_seconds = 0;
    double life = 0;
    std::uint32_t total_life = 0;
    // The static boss of boss_id (null when the static boss table has none).
    rt::Ref<BossSimpleVO> bossSimpleVO;

    // A boss from the reply's "boss" object: its members copied by name, its static boss
    // looked up by boss_id.
    static rt::Ref<BossVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::boss
