#pragma once
// The item window's inventory tab. So far the last inventory reply it keeps (itemData), which
// the spirit conversion edits in place; the tab comes with the inventory.
#include "rt/DynObject.h"
#include "rt/Reflection.h"

namespace game::module::item {

class ItemsTab : public rt::Object {
    RT_CLASS(ItemsTab, rt::Object)
public:
    // The last inventory reply (its "equipments", "stuffs" and "fragments"), or null.
    static inline rt::Ref<rt::DynObject> itemData;
};

}  // namespace game::module::item
