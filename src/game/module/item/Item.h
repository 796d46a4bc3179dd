#pragma once
// The item window: so far the module its opener loads and shows, hosting the synthesis tab (its
// child "syntheticTab", shown with the window and hidden with it); the other tabs come with the
// window's feature.
//
//   auto m = Item::instance();   // made on first access, kept for the run
#include "game/module/SingleWindow.h"
#include "game/module/item/IItem.h"
#include "rt/Singleton.h"

namespace game::module::item {

class SyntheticTab;

class Item : public SingleWindow, public IItem, public rt::Singleton<Item> {
    RT_CLASS(Item, SingleWindow)
public:
    explicit Item(Token);
    ~Item() override;
    static rt::Ref<Item> instance() { return getInstance(); }

    // Kept, and handed to the synthesis tab (the next refreshes open on that fragment).
    void initItemId(const rt::String& item_id) override;
    const rt::String& itemId() const { return _itemId; }
    rt::Ref<rt::Point> getIntegrateBtnPoint() override;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> parentEquip() const override { return _parentEquip; }
    // The inheritance tab's choice of parent equipment.
    void setParentEquip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value) { _parentEquip = value; }

    const rt::Ref<SyntheticTab>& syntheticTab() const { return _synthetic; }

protected:
    void startup() override;
    void reset() override;

private:
    rt::String _itemId = u"";
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _parentEquip;
    rt::Ref<SyntheticTab> _synthetic;
};

}  // namespace game::module::item
