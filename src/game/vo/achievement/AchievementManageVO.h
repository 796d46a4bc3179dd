#pragma once
// The achievements of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::achievement {

class AchievementManageVO : public rt::Object {
    RT_CLASS(AchievementManageVO, rt::Object)
public:
    // The achievement kinds the notices announce (the prefix of an achievement's name).
    static constexpr const char16_t* CAMPAIGN = u"QA_T1";
    static constexpr const char16_t* ACTIVITY = u"QA_T2";
    static constexpr const char16_t* EXPERIENCE = u"QA_T3";
    static constexpr const char16_t* CHAMBEROFCOMMERCE = u"QA_T4";
};

}  // namespace game::vo::achievement
