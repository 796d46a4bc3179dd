#pragma once
// The spirit held by a ship.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpiritInfoVO : public rt::Object {
    RT_CLASS(ShipSpiritInfoVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
