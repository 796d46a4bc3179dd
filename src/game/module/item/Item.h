#pragma once
// The item window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Item::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/item/IItem.h"
#include "rt/Singleton.h"

namespace game::module::item {

class Item : public SingleWindow, public IItem, public rt::Singleton<Item> {
    RT_CLASS(Item, SingleWindow)
public:
    explicit Item(Token);
    ~Item() override;
    static rt::Ref<Item> instance() { return getInstance(); }

    void initItemId(const rt::String& item_id) override { _itemId = item_id; }
    const rt::String& itemId() const { return _itemId; }
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> parentEquip() const override { return _parentEquip; }
    // The inheritance tab's choice of parent equipment.
    void setParentEquip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value) { _parentEquip = value; }

private:
    rt::String _itemId = u"";
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _parentEquip;
};

}  // namespace game::module::item
