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
    static constexpr const char16_t* POOP = u"QA_WP";
    static constexpr const char16_t* HEAD = u"QA_WH";
    static constexpr const char16_t* ARMOR = u"QA_WA";
    static constexpr const char16_t* WEAPON = u"QA_WC";
    static constexpr const char16_t* SHIP = u"QA_S";
    static constexpr const char16_t* SHIPMATERIAL = u"QA_SM";
    static constexpr const char16_t* SHIPMATERIAL_X = u"QA_X";
    static constexpr const char16_t* BLESS = u"QA_ZF";
    static constexpr const char16_t* PARTNER = u"QA_P";
};

}  // namespace game::vo::achievement
