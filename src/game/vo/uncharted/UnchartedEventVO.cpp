#include "game/vo/uncharted/UnchartedEventVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedEventVO, "game.vo.uncharted.UnchartedEventVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"category", &UnchartedEventVO::category)
        .getter(u"hashMapKey", &UnchartedEventVO::hashMapKey)
        .constructible();
}

rt::Value UnchartedEventVO::hashMapKey() const {
    return rt::Value(category);
}

rt::Ref<UnchartedEventVO> UnchartedEventVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<UnchartedEventVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::uncharted
