/*
 * Copies one demand record by name and builds a joint map key from its harbour and goods id.
 */
#include "game/vo/exchange/SoaredsItemVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(SoaredsItemVO, "game.vo.exchange.SoaredsItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &SoaredsItemVO::harbor_id)
        .var(u"id", &SoaredsItemVO::id)
        .var(u"demands", &SoaredsItemVO::demands)
        .getter(u"hashMapKey", &SoaredsItemVO::hashMapKey)
        .constructible();
}

// The harbour comes first, so harbour 7 with goods 105 gives "7_105". Without the underscore, 1
// with 11 and 11 with 1 would both give "111".
rt::Value SoaredsItemVO::hashMapKey() const {
    return rt::Value(rt::toString(rt::Value(harbor_id)) + u"_" + rt::toString(rt::Value(id)));
}

rt::Ref<SoaredsItemVO> SoaredsItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SoaredsItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
