#include "game/vo/boss/BossArenaSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossArenaSimpleVO, "game.vo.boss.BossArenaSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"user_id", &BossArenaSimpleVO::user_id)
        .getter(u"hashMapKey", &BossArenaSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<BossArenaSimpleVO> BossArenaSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossArenaSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::boss
