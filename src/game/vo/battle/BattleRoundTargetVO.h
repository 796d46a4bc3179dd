#pragma once
// One target of an attack: its numbers after the hit and the signed changes the hit made.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::battle {

class BattleCaptainVO;
class BattleKeyPath;

class BattleRoundTargetVO : public rt::Object {
    RT_CLASS(BattleRoundTargetVO, rt::Object)
public:
    BattleRoundTargetVO();

    std::int32_t slot = 0;
    // Morale, sailors and supply left after the hit.
    std::int32_t mp = 0;
    std::int32_t sailors = 0;
    std::int32_t supply = 0;
    // Signed changes: negative a loss, positive a gain (a heal).
    std::int32_t effect_mp = 0;
    std::int32_t effect_sailors = 0;
    std::int32_t effect_supply = 0;
    // 1 for an entry a partner caused; 0 otherwise.
    std::int32_t from = 0;
    // The kind of hit: "CRIT" a critical hit, "MISS" a dodged shot.
    rt::String hit;
    // The target's captain skill, or null.
    rt::Ref<BattleCaptainVO> captain;

    // A target from one decoded object (an object is required: anything else fails).
    static rt::Ref<BattleRoundTargetVO> getInstanceByObject(const rt::Value& object);
    // The same at a key path of a report (the path a failure names).
    static rt::Ref<BattleRoundTargetVO> read(const rt::Value& object, const BattleKeyPath& path);
};

}  // namespace game::vo::battle
