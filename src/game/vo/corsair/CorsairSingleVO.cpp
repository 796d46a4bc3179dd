#include "game/vo/corsair/CorsairSingleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(CorsairSingleVO, "game.vo.corsair.CorsairSingleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"rank", &CorsairSingleVO::rank)
        .getter(u"hashMapKey", &CorsairSingleVO::hashMapKey)
        .constructible();
}

rt::Value CorsairSingleVO::hashMapKey() const {
    return rt::Value(rank);
}

rt::Ref<CorsairSingleVO> CorsairSingleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorsairSingleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::corsair
