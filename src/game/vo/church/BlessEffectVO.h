#pragma once
// A blessing's effect. Its effect kinds, whose values are their names, name the bonus effects
// that act on a role.
#include "rt/Reflection.h"

namespace game::vo::church {

class BlessEffectVO : public rt::Object {
    RT_CLASS(BlessEffectVO, rt::Object)
public:
    static constexpr const char16_t* EFFECT_ATTACK_MULTIPLY = u"EFFECT_ATTACK_MULTIPLY";
    static constexpr const char16_t* EFFECT_DEFENCE_MULTIPLY = u"EFFECT_DEFENCE_MULTIPLY";
    static constexpr const char16_t* EFFECT_TRICK_ATTACK_MULTIPLY = u"EFFECT_TRICK_ATTACK_MULTIPLY";
    static constexpr const char16_t* EFFECT_TRICK_DEFENCE_MULTIPLY = u"EFFECT_TRICK_DEFENCE_MULTIPLY";
    static constexpr const char16_t* EFFECT_ACQUIRE_SCORE_ADD = u"EFFECT_ACQUIRE_SCORE_ADD";
};

}  // namespace game::vo::church
