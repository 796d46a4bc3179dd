#pragma once
// One plunderable route of the corsair data reply, keyed by its id: its harbours, profit, what
// a plunder would take (loot), whether it may be plundered now, the id of its sea-map geometry
// (RouteStaticVO) and its owner. route_index is the sea map's own sort key (NaN until the map
// computes it, never read from a reply).
#include <cstdint>
#include <limits>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/vo/Forward.h"

namespace game::vo::corsair {

class CorsairRouteVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(CorsairRouteVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::uint32_t harbor_start_id = 0;
    std::uint32_t harbor_target_id = 0;
    std::uint32_t profit = 0;
    std::uint32_t loot = 0;
    bool is_allow_plunder = false;
    std::uint32_t ship_route_id = 0;
    rt::Ref<main::RoleVO> role;
    double route_index = std::numeric_limits<double>::quiet_NaN();

    rt::Value hashMapKey() const override;
    // A new route from a reply row; role only when the row holds the key "role".
    static rt::Ref<CorsairRouteVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::corsair
