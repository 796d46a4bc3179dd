/*
 * Stores integrate_vip in the item model when the reply carries it, then hands the whole reply to
 * ItemReplies. A reply without the field leaves the old value.
 */
#include "game/commands/item/item/GetItemListCommand.h"

#include "game/commands/item/item/ItemReplies.h"

namespace game::commands::item::item {

void GetItemListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (data->hasOwn(u"integrate_vip"))
        model::ItemModelLocator::getInstance()->integrate_vip = rt::toInt32(data->get(u"integrate_vip"));
    ItemReplies::keepInventory(data);
}

}  // namespace game::commands::item::item
