/*
 * Registers a ranking row for access by name and builds one from a reply object.
 */
#include "game/vo/boss/BossArenaSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::boss {

RT_DEFINE_CLASS(BossArenaSimpleVO, "game.vo.boss.BossArenaSimpleVO") {
    // RT_CLASS names rt::Object alone as the base, so the hash key interface is declared here as
    // well.
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"user_id", &BossArenaSimpleVO::user_id)
        .var(u"nickname", &BossArenaSimpleVO::nickname)
        .var(u"force", &BossArenaSimpleVO::force)
        .var(u"level", &BossArenaSimpleVO::level)
        .var(u"life", &BossArenaSimpleVO::life)
        .var(u"victor", &BossArenaSimpleVO::victor)
        .var(u"buff_level", &BossArenaSimpleVO::buff_level)
        .getter(u"hashMapKey", &BossArenaSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<BossArenaSimpleVO> BossArenaSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BossArenaSimpleVO>();
    // Values are matched by name, so a renamed member would no longer meet its key in the reply.
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::boss
