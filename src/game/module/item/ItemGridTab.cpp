/*
 * Holds what the item window's grid tabs share: the goods list with its pages and kind filter,
 * hover tips, the option menu and the integration of fragments. A derived tab builds the grid,
 * adds the kinds and then connects the listeners. Pointer events on the list lead to the tip
 * panel, and a stage click outside the cells closes the menu. Integration runs from the button
 * state through the price panel to an event on the item channel, with the VIP level deciding
 * whether missing fragments may be paid for.
 */
#include "game/module/item/ItemGridTab.h"

#include <exception>

#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemTabs.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"

namespace game::module::item {

using G = ItemGridTab;
RT_DEFINE_CLASS(ItemGridTab, "game.module.item.ItemGridTab") {
    c.var(u"cancelBtn", &G::cancelBtn)
        .var(u"integrateBtn", &G::integrateBtn)
        .var(u"toEquipBtn", &G::toEquipBtn)
        .var(u"nameText", &G::nameText)
        .var(u"infoText", &G::infoText)
        .var(u"integrateText", &G::integrateText);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemFragmentVO;
using S = common::StaticData;

// chestTargets widens two things together: the fragment tip and productOf then also consider
// chests as the product of a fragment.
ItemGridTab::ItemGridTab(const char16_t* name, const char16_t* entry, bool chestTargets) : _chestTargets(chestTargets) {
    setName(name);
    config = ui::Layout::of(common::Constants::UIC_ITEM(), entry);
    _items = model::ItemModelLocator::getInstance()->cheatItemsList;
    _main = model::MainModelLocator::getInstance()->main;
}

// Creates _list and _page, which placeKinds, listenToGrid and markShown use without a null test,
// so it has to run before them.
void ItemGridTab::buildGrid() {
    config.build(*this, *this,
                 {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::StaticText, ui::Layout::Kind::Text,
                  ui::Layout::Kind::Button});
    goods = config.place(rt::make<rt::Sprite>(), u"goods", *this, u"goods");
    _list = config.place(rt::make<List>(4, 3, &ItemList::staticClassInfo(), 4, 4, u"", false), u"list", *this, u"list");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
}

// Looks up one row in the static table whose getter is passed as a member pointer. A table that is
// missing or throws while being built gives null, so callers have one case to handle for all
// failures.
rt::Value ItemGridTab::rowOf(Table table, const rt::Value& id) {
    try {
        auto map = (common::StaticData::getInstance().get()->*table)();
        return map ? map->getValueByKey(id) : rt::Value(rt::null);
    } catch (const std::exception&) {
        return rt::null;
    }
}

void ItemGridTab::tip(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

// Without a role the level counts as 0, so a feature that asks for VIP 1 or more stays locked
// until the role is there.
std::int64_t ItemGridTab::vip() const {
    const auto role = _main ? _main->role() : nullptr;
    return role ? static_cast<std::int64_t>(role->vip) : 0;
}

// ---- the grid ----

void ItemGridTab::placeKinds(const rt::ClassInfo& cell, std::int32_t rows, const char16_t* const (&labels)[5],
                             rt::Ref<components::RadioButtonGroup>& group, rt::Ref<vo::item::ItemRadioSimpleVO>& chosen) {
    // The kinds stand 96 apart, room for the longest bundled label after its radio.
    _itemRadioList = config.place(rt::make<List>(1, rows, &cell, 5, 26, u"", false), u"itemRadioList", *this, u"itemRadioList");
    // The group and the first kind go out through the caller's references before setData, so both
    // are in place when the list receives its kinds.
    group = rt::make<components::RadioButtonGroup>();
    auto kinds = rt::make<utils::HashMap>();
    for (int i = 0; i < 5; ++i) {
        // The value of a kind is its index as text, "0" to "4", so the order of the labels decides
        // what a filter sees and must match the code that reads it.
        auto kind = rt::make<vo::item::ItemRadioSimpleVO>(lang(labels[i]), rt::Value(rt::numberToString(i)));
        kinds->add(rt::Value(kind));
        if (i == 0) chosen = kind;
    }
    _itemRadioList->setData(kinds);
    // Page 1 of 1 is the starting state, before entries have been counted.
    _page->setCurrentPage(1);
    _page->setPageNum(1);
}

void ItemGridTab::listenToGrid() {
    // A repeated call returns here, so the three handlers are not added again. Code that drops the
    // listeners has to lower the flag too, or the grid stays deaf.
    if (_gridListening) return;
    _gridListeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &G::mousOverHandler);
    _gridListeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &G::mousOutHandler);
    _gridListeners.on(*_list, ListEvent::ITEM_SELECTED, this, &G::itemSelectedHandler);
    _gridListening = true;
}

bool ItemGridTab::listenToStage() {
    // Cleared before the stage is asked for: repeated calls leave one click listener, and a false
    // result leaves none.
    _stageListeners.clear();
    const auto stage = common::Common::ui()->stage();
    if (!stage) return false;
    _stageListeners.on(*stage, rt::MouseEvent::CLICK, this, &G::removeChatUserOptionHandler);
    return true;
}

void ItemGridTab::mousOverHandler(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value vo = cell ? cell->data() : rt::Value(rt::null);
    // An empty cell has no data and leaves the tip panel as it is.
    if (vo.isNullish()) return;
    const auto tipPanel = gameUI::ItemTipPanel::getInstance();
    // The special types are tested before ItemBasicVO, since equipment is one as well and would
    // end up with the plain item tip.
    if (auto equipment = vo.as<vo::fleet::EquipmentRoleSimpleVO>()) return tipPanel->setData(equipment, nullptr);
    if (auto fragment = vo.as<ItemFragmentVO>()) return tipPanel->setFragmentData(fragment, _chestTargets);
    if (auto bless = vo.as<vo::church::BlessVO>()) return tipPanel->initBlessData(bless);
    if (auto item = vo.as<ItemBasicVO>()) tipPanel->setItemData(item, u"", false);
}

void ItemGridTab::mousOutHandler(ListEvent&) {
    // The exists() test keeps a mere roll-out from creating the panel.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void ItemGridTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    // A click on a cell is left to the list's selection handler; closing here as well could take
    // away the menu that the same click opens.
    if (dynamic_cast<ItemList*>(e.target())) return;
    closeOptionMenu();
}

void ItemGridTab::cancelHandler(rt::MouseEvent&) {
    // Closes all open windows, not just the one this tab belongs to.
    common::Common::ui()->closeAllWindow();
}

// Opens the menu that fits the entry's type; an entry of another type opens none.
void ItemGridTab::showOptions(const rt::Value& entry) {
    const auto options = gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
    if (entry.as<vo::item::ItemChestVO>()) {
        options->initOpenChestOptionTipPanel();
    } else if (auto fragment = entry.as<ItemFragmentVO>()) {
        // The selected fragment, like the equipment below, is stored in the model before its menu
        // is set up, so the menu's actions can find the entry they apply to.
        _main->selectedFragment = fragment;
        options->initIntegrateOptionTipPanel2();
    } else if (auto equipment = entry.as<vo::fleet::EquipmentRoleSimpleVO>()) {
        _main->selectedEquipments(equipment);
        options->initDisplayOptionTipPanel(true);
    } else if (entry.as<vo::item::ItemStuffVO>()) {
        options->initStuffOptionTipPanel();
    }
}

// Sets the glow on every cell, on or off, so the previous mark goes without being remembered. Null
// clears them all. The comparison uses role_item_id, so the mark also holds when the list carries
// a different object for the same item.
void ItemGridTab::markShown(const ItemBasicVO* shown) {
    for (std::int32_t i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<ItemList>(_list->getChildAt(i));
        auto entry = cell ? cell->data().as<ItemBasicVO>() : nullptr;
        if (cell) glowCell(cell, shown && entry && entry->role_item_id == shown->role_item_id);
    }
}

// ---- integration ----

void ItemGridTab::enableIntegrate(const ItemFragmentVO& fragment) {
    // Enough fragments always enable the button; the VIP level matters just when some are missing.
    // With 3 of 10 and integrate_vip 2, VIP 1 gets a disabled button with the reason as its
    // tooltip, while VIP 2 may press it.
    if (fragment.amount < fragment.fragments && model::ItemModelLocator::getInstance()->integrate_vip > vip()) {
        integrateBtn->setEnabled(false);
        utils::ToolTipUtil::getInstance(integrateBtn)->setToolTip(lang(u"71001905"));
    } else {
        integrateBtn->setEnabled(true);
        // A reused button may still carry the tooltip of an earlier fragment.
        utils::ToolTipUtil::clear(integrateBtn);
    }
}

// Builds for example "3 / 10" and places it in the text "710112". From "10 / 10" upwards the count
// is coloured to show that it suffices.
rt::String ItemGridTab::countOf(const ItemFragmentVO& fragment) {
    rt::String count = rt::numberToString(fragment.amount) + u" / " + rt::numberToString(fragment.fragments);
    if (fragment.amount >= fragment.fragments) count = ItemBasicVO::getColor(count, u"0b7200");
    return utils::StringUtil::substitute(lang(u"710112"), rt::Value(count));
}

// Tries the static tables in turn and copies rarity and title from the product found. If no table
// knows the id, the result is still true and both outputs keep the caller's values, so they need
// sensible initial ones.
bool ItemGridTab::productOf(const ItemFragmentVO& fragment, std::int32_t& rare, rt::String& title) const {
    const std::uint32_t id = fragment.synthetic_id;
    const auto take = [&](const rt::Ref<ItemBasicVO>& product) {
        if (!product) return;
        rare = static_cast<std::int32_t>(product->rare);
        title = product->title;
    };
    take(targetOf<vo::fleet::EquipmentRoleSimpleVO>(&S::equipmentsStaticData, id));
    take(targetOf<vo::item::ItemStuffVO>(&S::stuffsStaticData, id));
    // A spirit ends the search with false and fills in nothing of its own, so on false the outputs
    // are not to be used.
    if (targetOf<vo::item::ItemSpiritVO>(&S::spiritsStaticData, id)) return false;
    take(targetOf<vo::church::BlessBasicVO>(&S::blessStaticData, id));
    if (_chestTargets) take(targetOf<vo::item::ItemChestVO>(&S::chestsStaticData, id));
    return true;
}

void ItemGridTab::offerGold(const rt::String& title, std::int32_t rare, std::int32_t price) {
    // The same threshold as in enableIntegrate, and reaching it is enough: with integrate_vip 2,
    // VIP 1 gets the alert and VIP 2 the price panel.
    if (model::ItemModelLocator::getInstance()->integrate_vip > vip()) {
        components::Alert::show(lang(u"71001905"), std::nullopt, nullptr, true, 0, u"alert3", u"");
        return;
    }
    const rt::String info = lang(u"1200013") + u"\n" + ItemBasicVO::getColor(title, ItemBasicVO::rareColorString(rare), true);
    // The panel's callback may outlive the tab. The weak reference neither keeps the tab alive nor
    // reaches a destroyed one; confirming then does nothing.
    rt::Weak<ItemGridTab> weak(this);
    PayPanel::showPayPanel(
        info, price,
        [weak] {
            if (auto tab = weak.lock()) tab->itemIntegrateHandler();
        },
        u"", u"", 1);
}

void ItemGridTab::itemIntegrateHandler() {
    // Asked at the moment of confirmation, not when the panel opened, so the event carries the
    // item the tab reports now. If there is none by then, nothing is sent.
    const auto item = integrated();
    if (!item) return;
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                                    rt::make<events::item::item::ItemIntegrateEvent>(item->role_item_id, true));
}

}  // namespace game::module::item
