#include "game/vo/boss/BossBattleVO.h"

#include "game/utils/HashMap.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossBattleVO, "game.vo.boss.BossBattleVO") {
    c GAME_REGISTER_BINDABLE(bossVO)
        .var(u"responseTempData", &BossBattleVO::responseTempData)
        .var(u"bossDataTempData", &BossBattleVO::bossDataTempData)
        .var(u"bossRankHashMap", &BossBattleVO::bossRankHashMap)
        .var(u"battle_id", &BossBattleVO::battle_id)
        .constructible();
}

BossBattleVO::BossBattleVO() = default;
BossBattleVO::~BossBattleVO() = default;

void BossBattleVO::updataBossData(const rt::Value&) {}

}  // namespace game::vo::boss
