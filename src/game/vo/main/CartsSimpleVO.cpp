/*
 * Reads one purchase step of the coin reply. CartsVO calls getInstanceByObject for each entry of
 * "carts" and adds the record to its map, where n, returned by hashMapKey, is the key.
 */
#include "game/vo/main/CartsSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CartsSimpleVO, "game.vo.main.CartsSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"n", &CartsSimpleVO::n)
        .var(u"golds", &CartsSimpleVO::golds)
        .var(u"coins", &CartsSimpleVO::coins)
        .getter(u"hashMapKey", &CartsSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<CartsSimpleVO> CartsSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CartsSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
