/*
 * Turns one fight log row into an object by copying its members by name, so the names registered
 * here have to match the reply's keys.
 */
#include "game/vo/arena/ArenaLogoVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(ArenaLogoVO, "game.vo.arena.ArenaLogoVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"winner_wins", &ArenaLogoVO::winner_wins)
        .var(u"challenger_id", &ArenaLogoVO::challenger_id)
        .var(u"challenger_nickname", &ArenaLogoVO::challenger_nickname)
        .var(u"rival_id", &ArenaLogoVO::rival_id)
        .var(u"rival_nickname", &ArenaLogoVO::rival_nickname)
        .var(u"winner_id", &ArenaLogoVO::winner_id)
        .var(u"extent", &ArenaLogoVO::extent)
        .getter(u"hashMapKey", &ArenaLogoVO::hashMapKey)
        .constructible();
}

// ArenaVO uses this class for both "self_logs" and "logs", so a change here affects the two lists
// alike.
rt::Ref<ArenaLogoVO> ArenaLogoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ArenaLogoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::arena
