/*
 * Describes an effect as a name and two numbers, and supplies the names as constants and as one
 * table for going through them all. The name is kept as text, so code tells effects apart by
 * comparing strings. The numbers start as NaN, which keeps a value that was not given apart from a
 * real 0.
 */
#pragma once
// A blessing's effect: its kind, whose constants' values are their names (the bonus effects that
// act on a role), its value and the gain at the next level.
#include <array>
#include <limits>

#include "rt/Reflection.h"

namespace game::vo::church {

// The constants are plain pointers, and comparing two such pointers compares addresses. Compare
// the effect string with a constant instead, so that the text decides.
class BlessEffectVO : public rt::Object {
    RT_CLASS(BlessEffectVO, rt::Object)
public:
    // The text is what an effect's name is compared with; the identifier matters to C++ code only.
    // Changing the text therefore changes which effects match, even though the code still
    // compiles.
    static constexpr const char16_t* EFFECT_ATTACK_MULTIPLY = u"EFFECT_ATTACK_MULTIPLY";
    static constexpr const char16_t* EFFECT_DEFENCE_MULTIPLY = u"EFFECT_DEFENCE_MULTIPLY";
    static constexpr const char16_t* EFFECT_TRICK_ATTACK_MULTIPLY = u"EFFECT_TRICK_ATTACK_MULTIPLY";
    static constexpr const char16_t* EFFECT_TRICK_DEFENCE_MULTIPLY = u"EFFECT_TRICK_DEFENCE_MULTIPLY";
    static constexpr const char16_t* EFFECT_SAILOR_MULTIPLY = u"EFFECT_SAILOR_MULTIPLY";
    static constexpr const char16_t* EFFECT_SUPPLY_MULTIPLY = u"EFFECT_SUPPLY_MULTIPLY";
    static constexpr const char16_t* EFFECT_SPEED_MULTIPLY = u"EFFECT_SPEED_MULTIPLY";
    static constexpr const char16_t* EFFECT_DODGE_RATE_MULTIPLY = u"EFFECT_DODGE_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_CRIT_RATE_MULTIPLY = u"EFFECT_CRIT_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_CRIT_INJURY_RATE_MULTIPLY = u"EFFECT_CRIT_INJURY_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_CRIT_HEAL_RATE_MULTIPLY = u"EFFECT_CRIT_HEAL_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_HIT_RATE_MULTIPLY = u"EFFECT_HIT_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_MP_MULTIPLY = u"EFFECT_MP_MULTIPLY";
    // The flat bonuses start here and repeat the order of the thirteen _MULTIPLY names above, from
    // attack to mp.
    static constexpr const char16_t* EFFECT_ATTACK_ADD = u"EFFECT_ATTACK_ADD";
    static constexpr const char16_t* EFFECT_DEFENCE_ADD = u"EFFECT_DEFENCE_ADD";
    static constexpr const char16_t* EFFECT_TRICK_ATTACK_ADD = u"EFFECT_TRICK_ATTACK_ADD";
    static constexpr const char16_t* EFFECT_TRICK_DEFENCE_ADD = u"EFFECT_TRICK_DEFENCE_ADD";
    static constexpr const char16_t* EFFECT_SAILOR_ADD = u"EFFECT_SAILOR_ADD";
    static constexpr const char16_t* EFFECT_SUPPLY_ADD = u"EFFECT_SUPPLY_ADD";
    static constexpr const char16_t* EFFECT_SPEED_ADD = u"EFFECT_SPEED_ADD";
    static constexpr const char16_t* EFFECT_DODGE_RATE_ADD = u"EFFECT_DODGE_RATE_ADD";
    static constexpr const char16_t* EFFECT_CRIT_RATE_ADD = u"EFFECT_CRIT_RATE_ADD";
    static constexpr const char16_t* EFFECT_CRIT_INJURY_RATE_ADD = u"EFFECT_CRIT_INJURY_RATE_ADD";
    static constexpr const char16_t* EFFECT_CRIT_HEAL_RATE_ADD = u"EFFECT_CRIT_HEAL_RATE_ADD";
    static constexpr const char16_t* EFFECT_HIT_RATE_ADD = u"EFFECT_HIT_RATE_ADD";
    static constexpr const char16_t* EFFECT_MP_ADD = u"EFFECT_MP_ADD";
    // This one has no _MULTIPLY partner.
    static constexpr const char16_t* EFFECT_ACQUIRE_SCORE_ADD = u"EFFECT_ACQUIRE_SCORE_ADD";
    // This pair stands outside the two runs above, so the position of a name does not tell whether
    // it multiplies or adds; the ending does.
    static constexpr const char16_t* EFFECT_ANTI_CRIT_RATE_MULTIPLY = u"EFFECT_ANTI_CRIT_RATE_MULTIPLY";
    static constexpr const char16_t* EFFECT_ANTI_CRIT_RATE_ADD = u"EFFECT_ANTI_CRIT_RATE_ADD";
    // The 29 effect names above, in that order.
    static const std::array<const char16_t*, 29> EFFECTS;

    // Taken as it comes: nothing in this class checks that the name is one of EFFECTS.
    rt::String effect = rt::String::empty();
    // NaN until a reply gives a number.
    double add = std::numeric_limits<double>::quiet_NaN();
    // Test with std::isnan, since NaN is unequal even to itself, and do so before adding it to
    // add: one NaN makes the whole sum NaN.
    double next_add = std::numeric_limits<double>::quiet_NaN();

    // A new effect copied by name.
    static rt::Ref<BlessEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::church
