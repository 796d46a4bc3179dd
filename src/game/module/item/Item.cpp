/*
 * Assembles the item window from its four tabs and forwards outside requests to the tab concerned.
 * The tabs are created in onCreated, and the forwarding methods use them without a null test, so
 * they count on that step having run. Apart from the last item id, the window keeps no item state
 * of its own.
 */
#include "game/module/item/Item.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/ItemsTab.h"
#include "game/module/item/StrengthenTab.h"
#include "game/module/item/SyntheticTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/Point.h"

namespace game::module::item {

RT_DEFINE_CLASS(Item, "game.module.item.Item") { c.implements<IItem>().staticInstance(); }

using common::WindowName;

Item::Item(Token)
    : TabWindow(common::lang(u"710000"), npcOf(common::Constants::UIC_ITEM()),
                WindowName::ITEM_WINDOW) {
    setName(u"item");
}

// The tabs are added in display order, so moving an addPanel call moves the tab.
void Item::onCreated(Token) {
    _itemsTab = rt::make<ItemsTab>();
    _strengthenTab = rt::make<StrengthenTab>();
    _syntheticTab = rt::make<SyntheticTab>();
    _equipInheritTab = rt::make<EquipInheritTab>();
    using common::lang;
    addPanel(_itemsTab, WindowName::ITEM_ITEMS_TAB, lang(u"710202"), lang(u"710203"), true);
    addPanel(_strengthenTab, WindowName::ITEM_STRENGTHEN_TAB, lang(u"710200"), lang(u"710201"), true);
    addPanel(_syntheticTab, WindowName::ITEM_SYNTHETIC_TAB, lang(u"1200016"), lang(u"710094"), true);
    addPanel(_equipInheritTab, WindowName::ITEM_INHERIT_TAB, lang(u"1200017"), lang(u"710122"), true);
}

// The base handles the click first, so listeners on the item channel hear CLOSE_ITEM after
// TabWindow has done its part.
void Item::click_closeBtn(rt::MouseEvent* e) {
    TabWindow::click_closeBtn(e);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM, rt::make<rt::Event>(CLOSE_ITEM));
}

// The inventory and inheritance tabs are not told of the id.
void Item::initItemId(const rt::String& item_id) {
    _itemId = item_id;
    _syntheticTab->initItemId(item_id);
    _strengthenTab->initItemId(item_id);
}

rt::Ref<rt::Point> Item::getStrengthenBtnPoint() { return _strengthenTab->getStrengthenBtnPoint(); }

rt::Ref<rt::Point> Item::getIntegrateBtnPoint() { return _syntheticTab->getIntegrateBtnPoint(); }

// Null while the parent slot is empty, so callers must test it.
rt::Ref<vo::fleet::EquipmentRoleSimpleVO> Item::parentEquip() const { return _equipInheritTab->parentEquip(); }

// The tab looks its pieces up again in the equipment list, so the list has to be refreshed before
// this call.
void Item::setInheritShips() { _equipInheritTab->setInheritShips(); }

}  // namespace game::module::item
