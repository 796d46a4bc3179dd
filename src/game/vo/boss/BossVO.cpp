#include "game/vo/boss/BossVO.h"

#include "game/vo/boss/BossSimpleVO.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossVO, "game.vo.boss.BossVO") {
    c.var(u"boss_id", &BossVO::boss_id)
        .var(u"level", &BossVO::level)
        .var(u"harbor_id", &BossVO::harbor_id)
        .var(u"left_seconds", &BossVO::left_seconds)
        .var(u"life", &BossVO::life)
        .var(u"total_life", &BossVO::total_life)
        .var(u"bossSimpleVO", &BossVO::bossSimpleVO)
        .constructible();
}

BossVO::BossVO() = default;
BossVO::~BossVO() = default;

}  // namespace game::vo::boss
