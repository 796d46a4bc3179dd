/*
 * Copies one reply object by name into an id and a harbour id, and offers the id as its map key.
 */
#include "game/vo/exchange/HotsItemVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(HotsItemVO, "game.vo.exchange.HotsItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &HotsItemVO::id)
        .var(u"harbor_id", &HotsItemVO::harbor_id)
        .getter(u"hashMapKey", &HotsItemVO::hashMapKey)
        .constructible();
}

// The harbour is not part of the key, so two entries for the same goods at different harbours have
// equal keys.
rt::Value HotsItemVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<HotsItemVO> HotsItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<HotsItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
