/*
 * Registers the shared boss battle state and replaces its boss from a held reply.
 */
#include "game/vo/boss/BossBattleVO.h"

#include <cmath>

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/boss/BossVO.h"
#include "rt/DynObject.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossBattleVO, "game.vo.boss.BossBattleVO") {
    c GAME_REGISTER_BINDABLE(bossVO) GAME_REGISTER_BINDABLE(bossRankHashMap) GAME_REGISTER_BINDABLE(battle_id)
        .var(u"responseTempData", &BossBattleVO::responseTempData)
        .var(u"bossDataTempData", &BossBattleVO::bossDataTempData)
        .constructible();
}

BossBattleVO::BossBattleVO() = default;

void BossBattleVO::updataBossData(const rt::Value& data) {
    const rt::Ref<BossVO> current = bossVO();
    const rt::Value boss = VOUtil::member(data, u"boss");
    if (!current || !boss.as<rt::DynObject>()) return;
    auto next = BossVO::getInstanceByObject(boss);
    // A held boss without a life (or with one that is no number) has none left.
    if (std::isnan(next->life)) next->life = 0;
    // With a current life of 500, a reply of 800 is stored as 500 and a reply of 300 stays 300.
    if (next->life > current->life) next->life = current->life;
    // Stored last, so whatever is bound to the boss gets the corrected life.
    bossVO(next);
}

}  // namespace game::vo::boss
