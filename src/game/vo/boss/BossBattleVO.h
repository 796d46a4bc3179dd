#pragma once
// The harbour-boss battle state: the boss of the running battle (the reply's "boss" object as
// it came), the boss replies parked until the battle is left, and the damage ranking.
#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::boss {

class BossBattleVO : public rt::Object {
    RT_CLASS(BossBattleVO, rt::Object)
public:
    BossBattleVO();
    ~BossBattleVO() override;

    rt::Value bossVO = rt::null;
    rt::Value responseTempData = rt::null;
    rt::Value bossDataTempData = rt::null;
    rt::Ref<utils::HashMap> bossRankHashMap;
    rt::String battle_id;

    // Updates the boss from a parked state (the boss battle fills this in).
    void updataBossData(const rt::Value& data);
};

}  // namespace game::vo::boss
