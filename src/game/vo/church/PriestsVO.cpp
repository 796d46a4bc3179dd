#include "game/vo/church/PriestsVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(PriestsVO, "game.vo.church.PriestsVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &PriestsVO::id)
        .getter(u"hashMapKey", &PriestsVO::hashMapKey)
        .constructible();
}

rt::Value PriestsVO::hashMapKey() const {
    return rt::Value(rt::String(u"id") + rt::toString(rt::Value(id)));
}

rt::Ref<PriestsVO> PriestsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<PriestsVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::church
