#include "game/vo/uncharted/UnchartedVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedVO, "game.vo.uncharted.UnchartedVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &UnchartedVO::id)
        .getter(u"hashMapKey", &UnchartedVO::hashMapKey)
        .constructible();
}

rt::Value UnchartedVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<UnchartedVO> UnchartedVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<UnchartedVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::uncharted
