#pragma once
// The dock state. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::fleet {

class DockInfoVO : public rt::Object {
    RT_CLASS(DockInfoVO, rt::Object)
public:
};

}  // namespace game::vo::fleet
