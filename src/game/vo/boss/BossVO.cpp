#include "game/vo/boss/BossVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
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

rt::Ref<BossVO> BossVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossVO>();
    VOUtil::copyRow(*vo, object, {u"bossSimpleVO"});
    try {
        if (auto table = common::StaticData::getInstance()->bossStaticData())
            vo->bossSimpleVO = table->getValueByKey(rt::Value(vo->boss_id)).as<BossSimpleVO>();
    } catch (const std::exception& e) {
        utils::Log::print(u"BossVO", u"boss table not readable", e);
    }
    return vo;
}

}  // namespace game::vo::boss
