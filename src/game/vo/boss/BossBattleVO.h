#pragma once
// The harbour-boss battle state shared by the boss views: the boss (bindable: each reply that
// carries one stores a new object), the damage ranking and the last attack's battle id, and the
// attack replies held until that attack's battle playback has ended.
#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "rt/Reflection.h"

namespace game::vo::boss {

class BossVO;

class BossBattleVO : public utils::bind::Data {
    RT_CLASS(BossBattleVO, utils::bind::Data)
public:
    BossBattleVO();

    GAME_BINDABLE(rt::Ref<BossVO>, bossVO);
    // BossArenaSimpleVO by user_id, in the server's order.
    GAME_BINDABLE(rt::Ref<utils::HashMap>, bossRankHashMap);
    GAME_BINDABLE(rt::String, battle_id);
    // The whole reply of the last attack, held until its playback ends.
    rt::Value responseTempData = rt::null;
    // The whole reply of the last attack that left the boss alive, held until the playback ends.
    rt::Value bossDataTempData = rt::null;

    // Stores the boss of a held reply ("boss"), never showing more life than the current boss (a
    // missing life is 0): nothing without a current boss or without a boss object in data.
    void updataBossData(const rt::Value& data);
};

}  // namespace game::vo::boss
