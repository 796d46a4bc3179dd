#include "game/commands/item/item/ItemReplies.h"

#include "game/module/item/ItemsTab.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/item/ItemListVO.h"

namespace game::commands::item::item {

rt::Ref<utils::HashMap> ItemReplies::keepInventory(const rt::Ref<rt::DynObject>& data) {
    module::item::ItemsTab::itemData = data;
    if (!data->hasOwn(u"chests")) return nullptr;
    const auto& items = model::ItemModelLocator::getInstance();
    auto list = items->getItemChestList(data->get(u"chests"));
    if (items->cheatItemsList && items->cheatItemsList->itemList) items->cheatItemsList->itemList->showList(list);
    return list;
}

}  // namespace game::commands::item::item
