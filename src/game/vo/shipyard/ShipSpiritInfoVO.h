#pragma once
// The spirit held by a ship.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipSpiritInfoVO : public rt::Object {
    RT_CLASS(ShipSpiritInfoVO)
public:
};

}  // namespace game::vo::shipyard
