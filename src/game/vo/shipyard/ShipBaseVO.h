#pragma once
// The base values of a ship.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipBaseVO : public rt::Object {
    RT_CLASS(ShipBaseVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
