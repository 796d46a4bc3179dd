#pragma once
// The perfect divination of the ship spirits. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class SpiritDivinationPerfectVO : public rt::Object {
    RT_CLASS(SpiritDivinationPerfectVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
