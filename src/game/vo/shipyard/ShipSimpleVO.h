#pragma once
// A ship, keyed by role_ship_id, or ship_id when role_ship_id is empty.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::shipyard {

class ShipSimpleVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipSimpleVO, rt::Object)
public:
    std::uint32_t ship_id = 0;
    rt::String role_ship_id = rt::String::empty();
    rt::String name = rt::String::empty();
    // The ship list's sort keys.
    std::uint32_t sort_slot = 0;
    rt::String sort_route = rt::String::empty();
    std::uint32_t rare = 0;
    std::uint32_t level = 0;

    rt::Value hashMapKey() const override;
    // A new ShipSimpleVO from one source row (members copied by name).
    static rt::Ref<ShipSimpleVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
