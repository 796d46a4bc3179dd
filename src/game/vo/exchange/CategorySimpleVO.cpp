/*
 * Turns one source row into a category object by copying its members by name, and offers its id as
 * the key for a hash map.
 */
#include "game/vo/exchange/CategorySimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(CategorySimpleVO, "game.vo.exchange.CategorySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &CategorySimpleVO::id)
        .var(u"name", &CategorySimpleVO::name)
        .var(u"title", &CategorySimpleVO::title)
        .var(u"introduction", &CategorySimpleVO::introduction)
        .getter(u"hashMapKey", &CategorySimpleVO::hashMapKey)
        .constructible();
}

// The key is made from the current id at each call, so the id has to be set before the object goes
// into a map.
rt::Value CategorySimpleVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<CategorySimpleVO> CategorySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CategorySimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
