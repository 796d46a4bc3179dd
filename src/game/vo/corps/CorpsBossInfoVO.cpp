#include "game/vo/corps/CorpsBossInfoVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/boss/BossSimpleVO.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsBossInfoVO, "game.vo.corps.CorpsBossInfoVO") {
    c
        .var(u"boss_id", &CorpsBossInfoVO::boss_id)
        .var(u"life", &CorpsBossInfoVO::life)
        .var(u"level", &CorpsBossInfoVO::level)
        .var(u"rank", &CorpsBossInfoVO::rank)
        .var(u"total_life", &CorpsBossInfoVO::total_life)
        .var(u"bossSimpleVO", &CorpsBossInfoVO::bossSimpleVO)
        .constructible();
}

rt::Ref<CorpsBossInfoVO> CorpsBossInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsBossInfoVO>();
    VOUtil::copyRow(*vo, object, {u"bossSimpleVO"});
    try {
        if (auto table = common::StaticData::getInstance()->bossStaticData())
            vo->bossSimpleVO = table->getValueByKey(rt::Value(vo->boss_id)).as<boss::BossSimpleVO>();
    } catch (const std::exception& e) {
        utils::Log::print(u"CorpsBossInfoVO", u"boss table not readable", e);
    }
    return vo;
}

}  // namespace game::vo::corps
