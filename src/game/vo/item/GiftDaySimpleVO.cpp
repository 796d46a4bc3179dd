/*
 * Builds a login-day gift pack from a reply object. Plain fields are copied by name; the nested
 * rewards are converted separately through ResultVO.
 */
#include "game/vo/item/GiftDaySimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "rt/DynObject.h"

namespace game::vo::item {

RT_DEFINE_CLASS(GiftDaySimpleVO, "game.vo.item.GiftDaySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"pack_id", &GiftDaySimpleVO::pack_id)
        .var(u"title", &GiftDaySimpleVO::title)
        .var(u"introduction", &GiftDaySimpleVO::introduction)
        .var(u"role_days", &GiftDaySimpleVO::role_days)
        .var(u"is_allow_take", &GiftDaySimpleVO::is_allow_take)
        .var(u"is_taken", &GiftDaySimpleVO::is_taken)
        .getter(u"hashMapKey", &GiftDaySimpleVO::hashMapKey)
        .constructible();
}

GiftDaySimpleVO::GiftDaySimpleVO() = default;

rt::Ref<GiftDaySimpleVO> GiftDaySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GiftDaySimpleVO>();
    VOUtil::copyRow(*vo, object);
    // rewards is not among the members registered above, so it is filled here by hand. The hasOwn
    // test leaves it null when the reply has no such key, and a non-object source skips the step.
    if (auto o = object.as<rt::DynObject>(); o && o->hasOwn(u"rewards"))
        vo->rewards = common::ResultVO::getInstanceByObject(o->get(u"rewards"));
    return vo;
}

}  // namespace game::vo::item
