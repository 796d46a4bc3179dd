#pragma once
// A cargo or cabin space of a ship.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpaceVO : public rt::Object {
    RT_CLASS(ShipSpaceVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
