#include "game/vo/uncharted/UnchartedVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedVO, "game.vo.uncharted.UnchartedVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &UnchartedVO::id)
        .var(u"rows", &UnchartedVO::rows)
        .var(u"cols", &UnchartedVO::cols)
        .var(u"rare", &UnchartedVO::rare)
        .var(u"chest_id", &UnchartedVO::chest_id)
        .var(u"require_min_level", &UnchartedVO::require_min_level)
        .var(u"require_max_level", &UnchartedVO::require_max_level)
        .var(u"name", &UnchartedVO::name)
        .var(u"title", &UnchartedVO::title)
        .var(u"introduction", &UnchartedVO::introduction)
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
