#pragma once
// The corsair model (CorsairModelLocator::corsairVO): the plunderable routes (CorsairRouteVO by
// id), the wanted list (CorsairSingleVO by rank) and the player's enemies (RoleVO by uid), each
// null until the first data reply and then replaced whole by every reply that carries it; the
// inspire buff as the server sent it; the battle id of the last plunder ("" at start).
//
// The maps themselves do not notify: after storing one, a writer moves its change stamp
// (corsairRouteFlag, corsairsFlag, rolesFlag) with moveStamp, and the views bound to the stamp
// read the map again. Stamps are never read for their value.
#include <cstdint>

#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::corsair {

class CorsairVO : public utils::bind::Data {
    RT_CLASS(CorsairVO, utils::bind::Data)
public:
    CorsairVO();

    GAME_BINDABLE(std::uint32_t, corsairRouteFlag);
    GAME_BINDABLE(std::uint32_t, corsairsFlag);
    GAME_BINDABLE(std::uint32_t, rolesFlag);
    GAME_BINDABLE(rt::Value, corsairUpGradeBuff);
    GAME_BINDABLE(rt::String, corsairBattle, u"");

    rt::Ref<utils::HashMap> corsairRoute;
    rt::Ref<utils::HashMap> corsairs;
    rt::Ref<utils::HashMap> roles;

    // Stores the routes, the wanted list or the enemies and moves its stamp.
    void setRoutes(const rt::Ref<utils::HashMap>& routes);
    void setCorsairs(const rt::Ref<utils::HashMap>& list);
    void setRoles(const rt::Ref<utils::HashMap>& list);
};

}  // namespace game::vo::corsair
