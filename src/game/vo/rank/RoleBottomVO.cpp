/*
 * Makes a new set of ranking thresholds from one object, copied by name; RoleRankVO calls it for
 * "bottom" while it parses a page, whether or not the key is there.
 */
#include "game/vo/rank/RoleBottomVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::rank {

RT_DEFINE_CLASS(RoleBottomVO, "game.vo.rank.RoleBottomVO") {
    c.var(u"reputation", &RoleBottomVO::reputation)
        .var(u"level", &RoleBottomVO::level)
        .var(u"invest", &RoleBottomVO::invest)
        .var(u"force", &RoleBottomVO::force)
        .constructible();
}

rt::Ref<RoleBottomVO> RoleBottomVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RoleBottomVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::rank
