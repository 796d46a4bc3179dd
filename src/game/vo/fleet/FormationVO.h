#pragma once
// The formations of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::fleet {

class FormationVO : public rt::Object {
    RT_CLASS(FormationVO, rt::Object)
public:
};

}  // namespace game::vo::fleet
