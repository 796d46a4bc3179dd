#include "game/commands/item/gift/DaysPacks.h"

#include "game/model/ItemModelLocator.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/GiftListVO.h"

namespace game::commands::item::gift {

void DaysPacks::show(const rt::Ref<rt::DynObject>& data) {
    if (!data->hasOwn(u"days_packs")) return;
    const auto& items = model::ItemModelLocator::getInstance();
    if (items->giftListVO) items->giftListVO->giftDayHashMap(items->getGiftDayList(data->get(u"days_packs")));
    // Only the open panel asks for the days; a reply without one redraws nothing.
    if (auto panel = module::gameUI::worldActivity::activity::GiftPanel::existing()) panel->initGiftDataHandler();
}

}  // namespace game::commands::item::gift
