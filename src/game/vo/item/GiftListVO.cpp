/*
 * Holds the gift state that views follow; the two bindable members are registered through the
 * macro, while giftList is a plain one.
 */
#include "game/vo/item/GiftListVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/GiftSimpleVO.h"

namespace game::vo::item {

RT_DEFINE_CLASS(GiftListVO, "game.vo.item.GiftListVO") {
    c.var(u"giftList", &GiftListVO::giftList)
        GAME_REGISTER_BINDABLE(giftDayHashMap)
        GAME_REGISTER_BINDABLE(selestGiftSimpleVO)
        .constructible();
}

// giftList is made here so that its page data can be used at once.
GiftListVO::GiftListVO() : giftList(rt::make<PageData>()) {}

}  // namespace game::vo::item
