/*
 * Turns a source row into one formation slot. getInstanceByObject starts from the default values,
 * closed and numbered 0, and lets VOUtil::copyRow overwrite them; isOpen and hashMapKey are then
 * worked out from the copied members at each read.
 */
#include "game/vo/fleet/SlotConfigVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(SlotConfigVO, "game.vo.fleet.SlotConfigVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"slot", &SlotConfigVO::slot)
        .var(u"open", &SlotConfigVO::open)
        .var(u"skill_level", &SlotConfigVO::skill_level)
        .getter(u"isOpen", &SlotConfigVO::isOpen)
        .getter(u"hashMapKey", &SlotConfigVO::hashMapKey)
        .constructible();
}

rt::Value SlotConfigVO::hashMapKey() const { return rt::Value(slot); }

rt::Ref<SlotConfigVO> SlotConfigVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SlotConfigVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::fleet
