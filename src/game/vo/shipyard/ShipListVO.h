#pragma once
// A short ship record keyed by role_ship_id. The untyped members hold whatever the reply sends.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipListVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(ShipListVO, rt::Object)
public:
    ShipListVO();

    rt::String role_ship_id = rt::String::empty();
    std::uint32_t ship_id = 0;
    rt::String name = rt::String::empty();
    rt::String title = rt::String::empty();
    rt::String caption = rt::String::empty();
    std::uint32_t level = 0;
    std::uint32_t slot = 0;
    std::uint32_t route_id = 0;
    rt::Value blessing_lattice;  // an empty object until the reply sends one
    rt::Value sell_price = rt::null;
    rt::Value experience = rt::null;
    rt::Value prev_exp = rt::null;
    rt::Value upgrade_exp = rt::null;
    rt::Value attribute = rt::null;
    rt::Value equipments = rt::null;
    rt::Value spaces = rt::null;

    // True exactly when the ship serves no trade route and stands on no formation slot.
    bool canRoute() const { return route_id == 0 && slot == 0; }

    rt::Value hashMapKey() const override;
    // A new record from one reply object (members copied by name).
    static rt::Ref<ShipListVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
