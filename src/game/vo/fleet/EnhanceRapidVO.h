#pragma once
// A quick enhancement offer of an equipment.
#include "rt/Reflection.h"

namespace game::vo::fleet {

class EnhanceRapidVO : public rt::Object {
    RT_CLASS(EnhanceRapidVO, rt::Object)
public:
};

}  // namespace game::vo::fleet
