#pragma once
// One effect of an equipment: its kind (the name of its constant), its current value and the
// gain at the next strengthening level.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::fleet {

class EquipmentEffectVO : public rt::Object {
    RT_CLASS(EquipmentEffectVO, rt::Object)
public:
    static constexpr const char16_t* EFFECT_ATTACK_ADD = u"EFFECT_ATTACK_ADD";
    static constexpr const char16_t* EFFECT_DEFENCE_ADD = u"EFFECT_DEFENCE_ADD";
    static constexpr const char16_t* EFFECT_TRICK_ATTACK_ADD = u"EFFECT_TRICK_ATTACK_ADD";
    static constexpr const char16_t* EFFECT_TRICK_DEFENCE_ADD = u"EFFECT_TRICK_DEFENCE_ADD";
    static constexpr const char16_t* EFFECT_SAILOR_ADD = u"EFFECT_SAILOR_ADD";
    static constexpr const char16_t* EFFECT_SUPPLY_ADD = u"EFFECT_SUPPLY_ADD";

    rt::String effect = rt::String::empty();
    double add = 0;
    double next_add = 0;

    // The order of kinds in the tips: attack 1, defence 2, trick attack 3, trick defence 4,
    // sailor 5, any other kind 0.
    std::int32_t sort_effect() const;

    // A new effect copied by name.
    static rt::Ref<EquipmentEffectVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::fleet
