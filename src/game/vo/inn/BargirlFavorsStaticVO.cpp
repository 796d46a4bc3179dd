/*
 * Builds a favour level record from a source row by copying members by name, and offers its level
 * as the map key.
 */
#include "game/vo/inn/BargirlFavorsStaticVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(BargirlFavorsStaticVO, "game.vo.inn.BargirlFavorsStaticVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"level", &BargirlFavorsStaticVO::level)
        .var(u"miracle_rare", &BargirlFavorsStaticVO::miracle_rare)
        .var(u"title", &BargirlFavorsStaticVO::title)
        .getter(u"hashMapKey", &BargirlFavorsStaticVO::hashMapKey)
        .constructible();
}

// The key is read from the field at call time, so level must be filled before the record goes into
// a map.
rt::Value BargirlFavorsStaticVO::hashMapKey() const {
    return rt::Value(level);
}

rt::Ref<BargirlFavorsStaticVO> BargirlFavorsStaticVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BargirlFavorsStaticVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::inn
