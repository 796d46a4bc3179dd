#pragma once
// The harbour-boss battle state: the boss of the running battle (the reply's "boss" object as
// it came; bindable: the home harbour follows it for the whole run), the boss replies parked
// until the battle is left, and the damage ranking.
#include "game/utils/bind/Data.h"
#include "rt/Reflection.h"

namespace game::utils {
class HashMap;
}

namespace game::vo::boss {

class BossBattleVO : public utils::bind::Data {
    RT_CLASS(BossBattleVO, utils::bind::Data)
public:
    BossBattleVO();
    ~BossBattleVO() override;

    GAME_BINDABLE(rt::Value, bossVO, rt::null);
    rt::Value responseTempData = rt::null;
    rt::Value bossDataTempData = rt::null;
    rt::Ref<utils::HashMap> bossRankHashMap;
    rt::String battle_id;

    // Updates the boss from a parked state (the boss battle fills this in).
    void updataBossData(const rt::Value& data);
};

}  // namespace game::vo::boss
