#pragma once
// The achievements of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::achievement {

class AchievementManageVO : public rt::Object {
    RT_CLASS(AchievementManageVO, rt::Object)
public:
};

}  // namespace game::vo::achievement
