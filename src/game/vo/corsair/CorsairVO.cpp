/*
 * Keeps the corsair maps and pairs each store with a move of the matching stamp. The map has to be
 * stored before its stamp moves, or a view that reacts to the stamp at once would read the old
 * map.
 */
#include "game/vo/corsair/CorsairVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/bind/ChangeStamp.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(CorsairVO, "game.vo.corsair.CorsairVO") {
    c GAME_REGISTER_BINDABLE(corsairRouteFlag) GAME_REGISTER_BINDABLE(corsairsFlag) GAME_REGISTER_BINDABLE(rolesFlag)
        GAME_REGISTER_BINDABLE(corsairUpGradeBuff) GAME_REGISTER_BINDABLE(corsairBattle)
            .var(u"corsairRoute", &CorsairVO::corsairRoute)
            .var(u"corsairs", &CorsairVO::corsairs)
            .var(u"roles", &CorsairVO::roles)
            .constructible();
}

CorsairVO::CorsairVO() = default;

void CorsairVO::setRoutes(const rt::Ref<utils::HashMap>& routes) {
    corsairRoute = routes;
    // The new stamp derives from the present one and not from the map, so storing the same map
    // object again still sets a stamp.
    corsairRouteFlag(utils::bind::nextStamp(_corsairRouteFlag));
}

void CorsairVO::setCorsairs(const rt::Ref<utils::HashMap>& list) {
    corsairs = list;
    corsairsFlag(utils::bind::nextStamp(_corsairsFlag));
}

void CorsairVO::setRoles(const rt::Ref<utils::HashMap>& list) {
    roles = list;
    rolesFlag(utils::bind::nextStamp(_rolesFlag));
}

}  // namespace game::vo::corsair
