#pragma once
// What the inventory replies share: keeping the reply as ItemsTab::itemData and showing its
// chests in the items tab's list, and showing the kept equipment again after one piece changed.
#include <cstddef>
#include <functional>

#include "game/model/ItemModelLocator.h"
#include "rt/DynObject.h"
#include "rt/Forward.h"

namespace game::commands::item::item {

class ItemReplies {
public:
    ItemReplies() = delete;
    // ItemsTab::itemData = data; when data has "chests", the items tab's shown list becomes
    // those chests (an empty list for a value that is not one). Returns the list shown (or null).
    static rt::Ref<utils::HashMap> keepInventory(const rt::Ref<rt::DynObject>& data);
    // Only while the items tab's list exists and the kept inventory holds "equipments" (a list
    // as a server writes it): change gets those rows, the index of the first whose role_item_id
    // is id and that row (not called when no row has it; a list written as an object keyed by
    // index is kept as those rows first); then the list shows the kept equipment and selects
    // `selected`.
    using RowChange = std::function<void(rt::Array& rows, std::size_t index, rt::DynObject& row)>;
    static void redrawEquipment(const rt::String& id, const RowChange& change, const rt::Value& selected);
};

}  // namespace game::commands::item::item
