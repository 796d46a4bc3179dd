/*
 * Makes one ranking row from a reply object by a copy by name. RoleRankVO::addRank then puts such
 * rows into a HashMap, where user_id serves as the key.
 */
#include "game/vo/rank/RoleRankSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::rank {

// The members are registered under their reply keys for the copy; hashMapKey is a getter, since it
// is computed from user_id at each read and has no storage of its own.
RT_DEFINE_CLASS(RoleRankSimpleVO, "game.vo.rank.RoleRankSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &RoleRankSimpleVO::rank)
        .var(u"level", &RoleRankSimpleVO::level)
        .var(u"user_id", &RoleRankSimpleVO::user_id)
        .var(u"nickname", &RoleRankSimpleVO::nickname)
        .var(u"guild_id", &RoleRankSimpleVO::guild_id)
        .var(u"guild_title", &RoleRankSimpleVO::guild_title)
        .var(u"reputation", &RoleRankSimpleVO::reputation)
        .var(u"invest", &RoleRankSimpleVO::invest)
        .var(u"force", &RoleRankSimpleVO::force)
        .var(u"military", &RoleRankSimpleVO::military)
        .var(u"coins", &RoleRankSimpleVO::coins)
        .getter(u"hashMapKey", &RoleRankSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<RoleRankSimpleVO> RoleRankSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RoleRankSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::rank
