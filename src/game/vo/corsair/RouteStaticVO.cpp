#include "game/vo/corsair/RouteStaticVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(RouteStaticVO, "game.vo.corsair.RouteStaticVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &RouteStaticVO::id)
        .getter(u"hashMapKey", &RouteStaticVO::hashMapKey)
        .constructible();
}

rt::Value RouteStaticVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<RouteStaticVO> RouteStaticVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RouteStaticVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->corsairRouteStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::corsair
