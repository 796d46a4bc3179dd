/*
 * Builds one spirit effect from a reply object, reading each field by hand under its own name, and
 * registers the class for reflection. The effect's id is also its key when it is filed in a hash
 * map.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"

#include "rt/DynObject.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpiritEffectVO, "game.vo.shipyard.ShipSpiritEffectVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &ShipSpiritEffectVO::id)
        .var(u"effect", &ShipSpiritEffectVO::effect)
        .var(u"add", &ShipSpiritEffectVO::add)
        .var(u"enable", &ShipSpiritEffectVO::enable)
        .var(u"rare", &ShipSpiritEffectVO::rare)
        .var(u"is_max", &ShipSpiritEffectVO::is_max)
        .getter(u"hashMapKey", &ShipSpiritEffectVO::hashMapKey)
        .constructible();
}

rt::Value ShipSpiritEffectVO::hashMapKey() const { return rt::Value(id); }

rt::Ref<ShipSpiritEffectVO> ShipSpiritEffectVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ShipSpiritEffectVO>(object);
    auto vo = rt::make<ShipSpiritEffectVO>();
    auto o = object.as<rt::DynObject>();
    // Anything but an object yields a usable effect with default fields, never a null reference.
    // Such effects all have the same default id, and so the same hashMapKey.
    if (!o) return vo;
    vo->id = o->getString(u"id");
    vo->effect = o->getString(u"effect");
    vo->add = rt::toUint32(o->get(u"add"));
    vo->enable = rt::toBoolean(o->get(u"enable"));
    vo->rare = rt::toUint32(o->get(u"rare"));
    vo->is_max = rt::toBoolean(o->get(u"is_max"));
    return vo;
}

}  // namespace game::vo::shipyard
