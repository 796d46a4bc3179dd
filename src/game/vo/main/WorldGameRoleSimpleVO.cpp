/*
 * Builds the player's standing from a reply object by a copy by name.
 */
#include "game/vo/main/WorldGameRoleSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(WorldGameRoleSimpleVO, "game.vo.main.WorldGameRoleSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"quantity", &WorldGameRoleSimpleVO::quantity)
        .var(u"rank", &WorldGameRoleSimpleVO::rank)
        .getter(u"hashMapKey", &WorldGameRoleSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<WorldGameRoleSimpleVO> WorldGameRoleSimpleVO::getInstanceByObject(const rt::Value& object) {
    // Null in gives null out, so WorldGameVO.me is null both when the reply lacks "me" and when it
    // sends null; callers must test it before reading rank.
    if (object.isNullish()) return nullptr;
    auto vo = rt::make<WorldGameRoleSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
