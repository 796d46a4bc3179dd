#pragma once
// The sea-map geometry of one corsair route (the static table "corsair", key "routes"), keyed by
// its id: the start and end points of the line its ship sails on.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::corsair {

class RouteStaticVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(RouteStaticVO, rt::Object)
public:
    std::uint32_t id = 0;
    std::int32_t start_x = 0;
    std::int32_t start_y = 0;
    std::int32_t end_x = 0;
    std::int32_t end_y = 0;

    rt::Value hashMapKey() const override;
    // The table's entry under the row's id when the static table already holds one (returned
    // unchanged); otherwise a new entry of the row's id and coordinates. The table is not
    // touched (its loader adds the entries).
    static rt::Ref<RouteStaticVO> getInstanceByObject(const rt::Value& object);
    // The geometry of a route id, or null.
    static rt::Ref<RouteStaticVO> of(std::uint32_t id);
};

}  // namespace game::vo::corsair
