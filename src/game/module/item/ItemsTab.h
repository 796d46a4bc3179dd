#pragma once
// The item window's inventory tab. So far the last inventory reply it keeps (itemData), which
// the spirit conversion edits in place, and its category filter's group and chosen entry (kept
// for the run, so the choice outlives the window); the tab's view comes with the inventory.
#include "game/display/GameSprite.h"
#include "rt/DynObject.h"

namespace game::components {
class RadioButtonGroup;
}
namespace game::vo::item {
class ItemRadioSimpleVO;
}

namespace game::module::item {

class ItemsTab : public display::GameSprite {
    RT_CLASS(ItemsTab, display::GameSprite)
public:
    ItemsTab();
    ~ItemsTab() override;

    // The last inventory reply (its "equipments", "stuffs" and "fragments"), or null.
    static inline rt::Ref<rt::DynObject> itemData;
    // The group of the category filter's radio buttons (ItemRaido).
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen filter entry; null before the first choice.
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();
};

}  // namespace game::module::item
