#pragma once
// The base values of a ship (or, as a ship's shipAttribute, the values with its bonuses).
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipBaseVO : public rt::Object {
    RT_CLASS(ShipBaseVO, rt::Object)
public:
    std::uint32_t speed = 0;
    std::uint32_t sailors = 0;
    std::uint32_t supplies = 0;
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
};

}  // namespace game::vo::shipyard
