/*
 * Registers the fields of a price row under their names and builds such a row from a plain object
 * by copying the fields that match.
 */
#include "game/module/fleet/spirit/SpiritLockVO.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::module::fleet::spirit {

RT_DEFINE_CLASS(SpiritLockVO, "game.module.fleet.spirit.SpiritLockVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"lock", &SpiritLockVO::lock)
        .var(u"require_spirit", &SpiritLockVO::require_spirit)
        .var(u"require_gold", &SpiritLockVO::require_gold)
        .constructible();
}

rt::Ref<SpiritLockVO> SpiritLockVO::getInstanceByObject(const rt::Value& object) {
    // Tested before a row is made, so a malformed entry gives null and not a row of zeros.
    if (!object.is<rt::DynObject>()) return nullptr;
    auto vo = rt::make<SpiritLockVO>();
    vo::VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::module::fleet::spirit
