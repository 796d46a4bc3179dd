#pragma once
// The gift packs: the timed packs on show (giftList.showList), the login-day packs and the
// selected gift (bindable: the gift button follows it).
#include "game/Forward.h"
#include "game/utils/bind/Data.h"
#include "game/vo/Forward.h"

namespace game::vo::item {

class GiftSimpleVO;

class GiftListVO : public utils::bind::Data {
    RT_CLASS(GiftListVO, utils::bind::Data)
public:
    GiftListVO();

    rt::Ref<PageData> giftList;
    GAME_BINDABLE(rt::Ref<utils::HashMap>, giftDayHashMap);

    GAME_BINDABLE(rt::Ref<GiftSimpleVO>, selestGiftSimpleVO);
};

}  // namespace game::vo::item
