/*
 * Makes a new contest history entry and hands it, with the reply object, to VOUtil's by-name copy.
 */
#include "game/vo/arena/KuafuRankVo.h"

#include "game/vo/VOUtil.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(KuafuRankVo, "game.vo.arena.KuafuRankVo") {
    c.constructible();
}

rt::Ref<KuafuRankVo> KuafuRankVo::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<KuafuRankVo>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::arena
