#pragma once
// The role rankings. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::arena {

class RoleRankVO : public rt::Object {
    RT_CLASS(RoleRankVO, rt::Object)
public:
};

}  // namespace game::vo::arena
