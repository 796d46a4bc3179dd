#pragma once
// The church blessings of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::church {

class BlessManageVO : public rt::Object {
    RT_CLASS(BlessManageVO, rt::Object)
public:
};

}  // namespace game::vo::church
