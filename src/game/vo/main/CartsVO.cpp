/*
 * Assembles the coin purchase state member by member instead of through copyRow, because the
 * reply's "carts" array has another name and form here: a map of CartsSimpleVO built entry by
 * entry.
 */
#include "game/vo/main/CartsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/StarinfoSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CartsVO, "game.vo.main.CartsVO") {
    c.var(u"cartsHashMap", &CartsVO::cartsHashMap)
        .var(u"left", &CartsVO::left)
        .var(u"total", &CartsVO::total)
        .var(u"starinfo", &CartsVO::starinfo)
        .constructible();
}

CartsVO::CartsVO() = default;

rt::Ref<CartsVO> CartsVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<CartsVO>(object);
    auto vo = rt::make<CartsVO>();
    vo->left = rt::toUint32(VOUtil::member(object, u"left"));
    vo->total = rt::toUint32(VOUtil::member(object, u"total"));
    // The constructor leaves cartsHashMap null; only this line gives the record a map, and it must
    // come before the loop.
    vo->cartsHashMap = rt::make<utils::HashMap>();
    if (auto list = VOUtil::member(object, u"carts").as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->cartsHashMap->add(rt::Value(CartsSimpleVO::getInstanceByObject(list->get(i))));
    rt::Value star = VOUtil::member(object, u"starinfo");
    // Only an absent "starinfo" is skipped; a null one still goes to StarinfoSimpleVO.
    if (!star.isUndefined()) vo->starinfo = StarinfoSimpleVO::getInstanceByObject(star);
    return vo;
}

}  // namespace game::vo::main
