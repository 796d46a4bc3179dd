#include "game/vo/item/GiftDaySimpleVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::item {

RT_DEFINE_CLASS(GiftDaySimpleVO, "game.vo.item.GiftDaySimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"pack_id", &GiftDaySimpleVO::pack_id)
        .getter(u"hashMapKey", &GiftDaySimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<GiftDaySimpleVO> GiftDaySimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GiftDaySimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::item
