#pragma once
// What the inventory replies share: keeping the reply as ItemsTab::itemData and showing its
// chests in the items tab's list.
#include "game/model/ItemModelLocator.h"
#include "rt/DynObject.h"

namespace game::commands::item::item {

class ItemReplies {
public:
    ItemReplies() = delete;
    // ItemsTab::itemData = data; when data has "chests", the items tab's shown list becomes
    // those chests (an empty list for a value that is not one). Returns the list shown (or null).
    static rt::Ref<utils::HashMap> keepInventory(const rt::Ref<rt::DynObject>& data);
};

}  // namespace game::commands::item::item
