/*
 * Builds an equipment item from a row: plain members are copied by name, and the effects are
 * converted into typed records in a separate step.
 */
#include "game/vo/fleet/EquipmentSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentSimpleVO, "game.vo.fleet.EquipmentSimpleVO") {
    c.var(u"place", &EquipmentSimpleVO::place)
        .var(u"place_title", &EquipmentSimpleVO::place_title)
        .var(u"require_ship_level", &EquipmentSimpleVO::require_ship_level)
        .var(u"effects", &EquipmentSimpleVO::effects)
        .var(u"baseEffects", &EquipmentSimpleVO::baseEffects)
        .constructible();
}

rt::Ref<EquipmentSimpleVO> EquipmentSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EquipmentSimpleVO>();
    // Both lists are kept out of the copy. Only effects is filled below; baseEffects keeps its
    // empty default.
    VOUtil::copyRow(*vo, object, {u"effects", u"baseEffects"});
    if (auto own = VOUtil::listMember(object, u"effects", u"EquipmentSimpleVO"))
        vo->effects = VOUtil::listOf<EquipmentEffectVO>(rt::Value(own));
    // Keeps the list non-null for callers that read it without a check.
    if (!vo->effects) vo->effects = rt::make<rt::Array>();
    return vo;
}

}  // namespace game::vo::fleet
