#include "game/vo/item/GiftListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/GiftSimpleVO.h"

namespace game::vo::item {

RT_DEFINE_CLASS(GiftListVO, "game.vo.item.GiftListVO") {
    using G = rt::Ref<GiftSimpleVO>;
    c.var(u"giftList", &GiftListVO::giftList)
        .var(u"_giftDayHashMap", &GiftListVO::_giftDayHashMap)
        .hiddenVar(u"_selestGiftSimpleVO", &GiftListVO::_selestGiftSimpleVO)
        .accessor(u"selestGiftSimpleVO", static_cast<G (GiftListVO::*)() const>(&GiftListVO::selestGiftSimpleVO),
                  static_cast<void (GiftListVO::*)(const G&)>(&GiftListVO::selestGiftSimpleVO))
        .constructible();
}

GiftListVO::GiftListVO() : giftList(rt::make<PageData>()) {}
GiftListVO::~GiftListVO() = default;

void GiftListVO::selestGiftSimpleVO(const rt::Ref<GiftSimpleVO>& value) {
    valueChanged(u"selestGiftSimpleVO", u"_selestGiftSimpleVO", rt::Value(value));
}

}  // namespace game::vo::item
