#pragma once
// One effect of an equipment.
#include "rt/Reflection.h"

namespace game::vo::fleet {

class EquipmentEffectVO : public rt::Object {
    RT_CLASS(EquipmentEffectVO, rt::Object)
public:
};

}  // namespace game::vo::fleet
