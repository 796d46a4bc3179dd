/*
 * Keeps the last inventory reply in the static ItemsTab::itemData and draws the items tab from it.
 * keepInventory replaces that reply; redrawEquipment later edits the equipment rows inside it, so
 * it works on whichever reply was kept last.
 */
#include "game/commands/item/item/ItemReplies.h"

#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/VOUtil.h"
#include "game/vo/item/ItemListVO.h"
#include "rt/Array.h"

namespace game::commands::item::item {

rt::Ref<utils::HashMap> ItemReplies::keepInventory(const rt::Ref<rt::DynObject>& data) {
    module::item::ItemsTab::itemData = data;
    // The reply is already kept here, so one without chests still replaces the earlier inventory
    // while the shown list stays.
    if (!data->hasOwn(u"chests")) return nullptr;
    const auto& items = model::ItemModelLocator::getInstance();
    auto list = items->getItemChestList(data->get(u"chests"));
    // The list is returned even when no items tab exists to show it.
    if (items->cheatItemsList && items->cheatItemsList->itemList) items->cheatItemsList->itemList->showList(list);
    return list;
}

void ItemReplies::redrawEquipment(const rt::String& id, const RowChange& change, const rt::Value& selected) {
    const auto& items = model::ItemModelLocator::getInstance();
    if (!items->cheatItemsList || !items->cheatItemsList->itemList) return;
    const auto& kept = module::item::ItemsTab::itemData;
    const rt::Value written = kept ? kept->get(u"equipments") : rt::Value();
    auto list = vo::VOUtil::listAsWritten(written);
    if (!list) return;
    for (std::size_t i = 0; i < list->length(); ++i) {
        auto row = list->get(i).as<rt::DynObject>();
        if (row && rt::toString(row->get(u"role_item_id")) == id) {
            // A list written as an object keyed by index is kept as the list read from it, so a
            // row taken out stays out.
            if (!written.is<rt::Array>()) kept->set(u"equipments", rt::Value(list));
            // The local reference keeps the row alive even if change removes it from the list. The
            // loop must end afterwards, since a removal shifts the indices.
            change(*list, i, *row);
            break;
        }
    }
    // Reached without a match too: the list is then redrawn unchanged and the selection still set.
    items->cheatItemsList->itemList->showList(items->getEquipList(rt::Value(list)));
    items->cheatItemsList->selectItem(selected);
}

}  // namespace game::commands::item::item
