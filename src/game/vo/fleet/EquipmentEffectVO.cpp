/*
 * Builds one equipment effect from a reply row and ranks its kind for sorting. The factory copies
 * the row by name and then rounds the gain of the next level.
 */
#include "game/vo/fleet/EquipmentEffectVO.h"

#include "game/vo/VOUtil.h"

#include <cmath>

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentEffectVO, "game.vo.fleet.EquipmentEffectVO") {
    c.var(u"effect", &EquipmentEffectVO::effect)
        .var(u"add", &EquipmentEffectVO::add)
        .var(u"next_add", &EquipmentEffectVO::next_add)
        .getter(u"sort_effect", &EquipmentEffectVO::sort_effect)
        .constructible();
}

// EFFECT_SUPPLY_ADD has no case of its own, so it shares 0 with unknown kinds and comes first in
// an ascending sort.
std::int32_t EquipmentEffectVO::sort_effect() const {
    if (effect == EFFECT_ATTACK_ADD) return 1;
    if (effect == EFFECT_DEFENCE_ADD) return 2;
    if (effect == EFFECT_TRICK_ATTACK_ADD) return 3;
    if (effect == EFFECT_TRICK_DEFENCE_ADD) return 4;
    if (effect == EFFECT_SAILOR_ADD) return 5;
    return 0;
}

rt::Ref<EquipmentEffectVO> EquipmentEffectVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EquipmentEffectVO>();
    // Only next_add is rounded afterwards; add stays as copied.
    VOUtil::copyRow(*vo, object);
    // One decimal, halves up (towards positive infinity): 2.25 -> 2.3, -0.25 -> -0.2.
    if (std::isfinite(vo->next_add)) vo->next_add = std::floor(vo->next_add * 10 + 0.5) / 10;
    return vo;
}

}  // namespace game::vo::fleet
