#pragma once
// The item window: the inventory tab "itemsTab", the strengthen tab "strengthenTab", the
// synthesis tab "syntheticTab" and the inheritance tab "equipInheritTab", in that order (the
// first is the window's index-zero tab; the opener's default is the strengthen tab). Made on its
// first opening and kept for the run with its four tabs. The item channel's controller
// (ItemController) is installed at start, so the window makes none. The guide's hooks go to the
// tab that owns the button; closing by the close button announces "关闭道具" on the item
// channel (Constants::MN_ITEM).
//
//   auto m = Item::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_ITEM ("Item"): npc (name).
#include "game/module/TabWindow.h"
#include "game/module/item/IItem.h"
#include "rt/Singleton.h"

namespace game::module::item {

class EquipInheritTab;
class ItemsTab;
class StrengthenTab;
class SyntheticTab;

class Item : public TabWindow, public IItem, public rt::Singleton<Item> {
    RT_CLASS(Item, TabWindow)
public:
    // What the window announces on the item channel when its close button closes it.
    static constexpr const char16_t* CLOSE_ITEM = u"关闭道具";

    explicit Item(Token);
    void onCreated(Token);
    static rt::Ref<Item> instance() { return getInstance(); }

    void click_closeBtn(rt::MouseEvent* e = nullptr) override;

    // Kept, and handed to the synthesis and strengthen tabs (their next fill preselects it).
    void initItemId(const rt::String& item_id) override;
    const rt::String& itemId() const { return _itemId; }
    rt::Ref<rt::Point> getStrengthenBtnPoint() override;
    rt::Ref<rt::Point> getIntegrateBtnPoint() override;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> parentEquip() const override;
    void setInheritShips() override;

    const rt::Ref<ItemsTab>& itemsTab() const { return _itemsTab; }
    const rt::Ref<StrengthenTab>& strengthenTab() const { return _strengthenTab; }
    const rt::Ref<SyntheticTab>& syntheticTab() const { return _syntheticTab; }
    const rt::Ref<EquipInheritTab>& equipInheritTab() const { return _equipInheritTab; }
    // The tab button of that tab name; null for another name.
    rt::Ref<components::TabButton> tabButton(const rt::String& name) const { return getTabBtnByName(name); }

private:
    rt::String _itemId = u"";
    rt::Ref<ItemsTab> _itemsTab;
    rt::Ref<StrengthenTab> _strengthenTab;
    rt::Ref<SyntheticTab> _syntheticTab;
    rt::Ref<EquipInheritTab> _equipInheritTab;
};

}  // namespace game::module::item
