/*
 * Makes a short ship record from one reply object by a copy by name. canRoute and hashMapKey are
 * computed from other members at each read, so they are registered as getters without storage.
 */
#include "game/vo/shipyard/ShipListVO.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipListVO, "game.vo.shipyard.ShipListVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"role_ship_id", &ShipListVO::role_ship_id)
        .var(u"ship_id", &ShipListVO::ship_id)
        .var(u"name", &ShipListVO::name)
        .var(u"title", &ShipListVO::title)
        .var(u"caption", &ShipListVO::caption)
        .var(u"level", &ShipListVO::level)
        .var(u"slot", &ShipListVO::slot)
        .var(u"route_id", &ShipListVO::route_id)
        .var(u"blessing_lattice", &ShipListVO::blessing_lattice)
        .var(u"sell_price", &ShipListVO::sell_price)
        .var(u"experience", &ShipListVO::experience)
        .var(u"prev_exp", &ShipListVO::prev_exp)
        .var(u"upgrade_exp", &ShipListVO::upgrade_exp)
        .var(u"attribute", &ShipListVO::attribute)
        .var(u"equipments", &ShipListVO::equipments)
        .var(u"spaces", &ShipListVO::spaces)
        .getter(u"canRoute", &ShipListVO::canRoute)
        .getter(u"hashMapKey", &ShipListVO::hashMapKey)
        .constructible();
}

// Each record gets an object of its own, so two records do not share one lattice and a reader
// finds an object before the copy runs.
ShipListVO::ShipListVO() : blessing_lattice(rt::Value(rt::make<rt::DynObject>())) {}

// There is no fallback to ship_id as in ShipSimpleVO: a record without a role_ship_id is keyed by
// the empty text.
rt::Value ShipListVO::hashMapKey() const { return rt::Value(role_ship_id); }

rt::Ref<ShipListVO> ShipListVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipListVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::shipyard
