#pragma once
// One set of ship attributes: a ship's shipBase (the base values) or its shipAttribute (the
// values with its bonuses). The four rates at the end hold whatever the reply sends (null when
// it sends none).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipBaseVO : public rt::Object {
    RT_CLASS(ShipBaseVO, rt::Object)
public:
    std::uint32_t sailors = 0;
    std::uint32_t supplies = 0;
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
    std::uint32_t trick_attack = 0;
    std::uint32_t trick_defence = 0;
    std::uint32_t dodge_rate = 0;
    std::uint32_t crit_rate = 0;
    std::uint32_t speed = 0;
    rt::Value crit_heal_rate = rt::null;
    rt::Value hit_rate = rt::null;
    rt::Value mp = rt::null;
    rt::Value crit_injury_rate = rt::null;

    // A new attribute set from one reply object (members copied by name).
    static rt::Ref<ShipBaseVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::shipyard
