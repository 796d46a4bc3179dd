/*
 * Reads one route row of a reply into an object keyed by its id. Plain members are copied by name,
 * while the owner goes through RoleVO's own factory, so role holds a typed object and not the raw
 * value.
 */
#include "game/vo/corsair/CorsairRouteVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/RoleVO.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(CorsairRouteVO, "game.vo.corsair.CorsairRouteVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &CorsairRouteVO::id)
        .var(u"harbor_start_id", &CorsairRouteVO::harbor_start_id)
        .var(u"harbor_target_id", &CorsairRouteVO::harbor_target_id)
        .var(u"profit", &CorsairRouteVO::profit)
        .var(u"loot", &CorsairRouteVO::loot)
        .var(u"is_allow_plunder", &CorsairRouteVO::is_allow_plunder)
        .var(u"ship_route_id", &CorsairRouteVO::ship_route_id)
        .var(u"role", &CorsairRouteVO::role)
        .var(u"route_index", &CorsairRouteVO::route_index)
        .getter(u"hashMapKey", &CorsairRouteVO::hashMapKey)
        .constructible();
}

rt::Value CorsairRouteVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<CorsairRouteVO> CorsairRouteVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorsairRouteVO>();
    // route_index is held back so that a reply cannot overwrite the map's sort key, and role
    // because it is built below.
    VOUtil::copyRow(*vo, object, {u"role", u"route_index"});
    // A row without the key, or a value that is no object, leaves role null.
    if (const auto row = object.as<rt::DynObject>(); row && row->hasOwn(u"role"))
        vo->role = main::RoleVO::getInstanceByObject(row->get(u"role"));
    return vo;
}

}  // namespace game::vo::corsair
