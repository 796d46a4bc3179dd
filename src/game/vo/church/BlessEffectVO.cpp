#include "game/vo/church/BlessEffectVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessEffectVO, "game.vo.church.BlessEffectVO") {
    c.var(u"effect", &BlessEffectVO::effect)
        .var(u"add", &BlessEffectVO::add)
        .var(u"next_add", &BlessEffectVO::next_add)
        .constructible();
}

rt::Ref<BlessEffectVO> BlessEffectVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessEffectVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
