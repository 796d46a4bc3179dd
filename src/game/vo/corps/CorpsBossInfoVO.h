#pragma once
// The boss of a guild-battle fort: a harbour boss's record (its life against total_life, its
// stages) and whether the player may attack it now.
#include "game/vo/boss/BossVO.h"

namespace game::vo::corps {

class CorpsBossInfoVO : public game::vo::boss::BossVO {
    RT_CLASS(CorpsBossInfoVO, game::vo::boss::BossVO)
public:
    bool is_allow_attack = false;
    // A new record from one decoded reply object: members copied by name, "stages" as stage
    // records, the static boss of boss_id looked up.
    static rt::Ref<CorpsBossInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corps
