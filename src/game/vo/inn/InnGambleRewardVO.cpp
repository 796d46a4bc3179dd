/*
 * Reads one stage of the gamble's reward ladder from a reply object and offers its quantity as the
 * map key; InnGambleVO calls it for each element of its stages list.
 */
#include "game/vo/inn/InnGambleRewardVO.h"

#include "game/vo/common/ResultVO.h"
#include "rt/DynObject.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnGambleRewardVO, "game.vo.inn.InnGambleRewardVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"quantity", &InnGambleRewardVO::quantity)
        .var(u"rewards", &InnGambleRewardVO::rewards)
        .getter(u"hashMapKey", &InnGambleRewardVO::hashMapKey)
        .constructible();
}

InnGambleRewardVO::InnGambleRewardVO() = default;

rt::Value InnGambleRewardVO::hashMapKey() const {
    return rt::Value(quantity);
}

rt::Ref<InnGambleRewardVO> InnGambleRewardVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<InnGambleRewardVO>();
    auto obj = object.as<rt::DynObject>();
    // A value that is not an object still gives a stage, with quantity 0 and null rewards, so
    // callers get no null stage.
    if (!obj) return vo;
    if (obj->hasOwn(u"quantity")) vo->quantity = rt::toUint32(obj->get(u"quantity"));
    if (obj->hasOwn(u"rewards")) vo->rewards = common::ResultVO::getInstanceByObject(obj->get(u"rewards"));
    return vo;
}

}  // namespace game::vo::inn
