/*
 * Builds a timed gift pack by copying a reply object's members by name.
 */
#include "game/vo/item/GiftSimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::item {

// The names registered here have to match the reply's keys, since getInstanceByObject does no
// renaming or conversion of its own after the copy. pack_id also serves as the map key.
RT_DEFINE_CLASS(GiftSimpleVO, "game.vo.item.GiftSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"pack_id", &GiftSimpleVO::pack_id)
        .var(u"title", &GiftSimpleVO::title)
        .var(u"introduction", &GiftSimpleVO::introduction)
        .var(u"finish_time", &GiftSimpleVO::finish_time)
        .var(u"online_seconds", &GiftSimpleVO::online_seconds)
        .var(u"next_take_time", &GiftSimpleVO::next_take_time)
        .var(u"role_days", &GiftSimpleVO::role_days)
        .getter(u"hashMapKey", &GiftSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<GiftSimpleVO> GiftSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GiftSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::item
