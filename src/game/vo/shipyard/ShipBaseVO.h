#pragma once
// The base values of a ship.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipBaseVO : public rt::Object {
    RT_CLASS(ShipBaseVO, rt::Object)
public:
    std::uint32_t speed = 0;
};

}  // namespace game::vo::shipyard
