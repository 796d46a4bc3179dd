/*
 * Fills one role ranking entry from a reply object by matching keys to the member names registered
 * here, so renaming one of them cuts that field off from the reply.
 */
#include "game/vo/arena/RoleRankSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(RoleRankSimpleVO, "game.vo.arena.RoleRankSimpleVO") {
    c
        .var(u"user_id", &RoleRankSimpleVO::user_id)
        .var(u"nickname", &RoleRankSimpleVO::nickname)
        .var(u"guild_id", &RoleRankSimpleVO::guild_id)
        .var(u"guild_title", &RoleRankSimpleVO::guild_title)
        .var(u"level", &RoleRankSimpleVO::level)
        .var(u"military", &RoleRankSimpleVO::military)
        .var(u"reputation", &RoleRankSimpleVO::reputation)
        .var(u"rank", &RoleRankSimpleVO::rank)
        .var(u"force", &RoleRankSimpleVO::force)
        .var(u"coins", &RoleRankSimpleVO::coins).constructible();
}

rt::Ref<RoleRankSimpleVO> RoleRankSimpleVO::getInstanceByObject(const rt::Value& object) {
    // The entry starts with the header's empty texts and zeros, and the copy then lays the row
    // over them.
    auto vo = rt::make<RoleRankSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::arena
