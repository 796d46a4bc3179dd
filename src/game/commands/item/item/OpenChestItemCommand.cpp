/*
 * Updates the kept inventory after a chest is opened, picks the chest to select next, and requests
 * the mail a reply points to. The two halves depend on different fields, role_item_id and mail_id,
 * so a reply can trigger both, either or neither.
 */
#include "game/commands/item/item/OpenChestItemCommand.h"

#include "game/commands/item/item/ItemReplies.h"
#include "game/module/item/ItemsTab.h"
#include "game/common/Constants.h"
#include "game/events/information/report/GetReportInfoEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemListVO.h"

namespace game::commands::item::item {

void OpenChestItemCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (data->hasOwn(u"role_item_id")) {
        const rt::String opened = rt::toString(data->get(u"role_item_id"));
        const rt::Value chests = data->get(u"chests");
        const bool shown = rt::toBoolean(chests);
        // Only a truthy chest list replaces the shown one (and moves the selection).
        rt::Ref<rt::DynObject> kept = data;
        // An empty or missing chests value still replaces the kept reply, but the shown list and
        // its selection stay as they are.
        if (!shown) {
            module::item::ItemsTab::itemData = data;
        } else if (auto list = ItemReplies::keepInventory(data)) {
            const auto& cheat = model::ItemModelLocator::getInstance()->cheatItemsList;
            // Falls back in steps: null for an empty list, else the first chest, else the opened
            // one. With chests 4, 8 and 15 and 8 opened, 8 stays selected; once its stack is used
            // up, 4 is.
            rt::Value selected = rt::null;
            if (list->length() > 0) {
                selected = list->getValueByIndex(0);
                for (const rt::Value& v : list->arr()->items()) {
                    auto chest = v.as<vo::item::ItemBasicVO>();
                    if (chest && chest->role_item_id == opened) {
                        selected = v;
                        break;
                    }
                }
            }
            // Comes after keepInventory has shown the new list, because the selected value is
            // taken from that list.
            if (cheat) cheat->selectItem(selected);
        }
    }
    if (data->hasOwn(u"mail_id")) {
        const std::uint32_t mail = rt::toUint32(rt::toNumber(data->get(u"mail_id")));
        // A mail_id of 0 means no mail, so no request is sent.
        if (mail != 0)
            mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                            rt::make<events::information::report::GetReportInfoEvent>(mail));
    }
}

}  // namespace game::commands::item::item
