/*
 * Passes a reply's days_packs through the shape check and, once they are accepted, stores them as
 * the gift model's day map and then has the panel redraw.
 */
#include "game/commands/item/gift/DaysPacks.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/GiftListVO.h"

namespace game::commands::item::gift {

void DaysPacks::show(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    const auto& items = model::ItemModelLocator::getInstance();
    common::readReply(owner, {action, data}, u"days_packs", common::ReplyShape::rowsOf(common::DAY_PACK).orNone(), [&](const rt::Value& packs) {
        // Without a giftListVO the packs are dropped, but the panel step still runs. The map is
        // stored first so that the redraw can find the new days.
        if (items->giftListVO) items->giftListVO->giftDayHashMap(items->getGiftDayList(packs));
        // Only the open panel asks for the days; a reply without one redraws nothing.
        if (auto panel = module::gameUI::worldActivity::activity::GiftPanel::existing()) panel->initGiftDataHandler();
    });
}

}  // namespace game::commands::item::gift
