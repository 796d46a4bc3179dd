/*
 * Runs the inventory tab: it picks the item list of the chosen kind, pages it into the grid, shows
 * the details of one entry and sends the requests to open, sell, degrade or integrate it. The kind
 * in selectRadio() decides what buildList returns and which buttons showControls leaves visible. A
 * grid pick is stored in _items, whose binding leads to onSelectChange; that redraws the details
 * and sets _selectItem, the entry the button handlers act on. Bindings and most listeners live
 * from startup to reset, so nothing is redrawn through them while the tab is closed.
 */
#include "game/module/item/ItemsTab.h"

#include "game/common/Common.h"
#include "game/common/Config.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/GameLoader.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/GetItemListEvent.h"
#include "game/events/item/item/ItemIntegrateEvent.h"
#include "game/events/item/item/OpenChestItemEvent.h"
#include "game/events/item/item/SellItemEvent.h"
#include "game/events/item/strengthen/DegradeEquipEvent.h"
#include "game/events/core/CloseEvent.h"
#include "game/components/Alert.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/ItemModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/ItemList.h"
#include "game/module/item/ItemRaido.h"
#include "game/module/item/ItemTabs.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/StringUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/PageData.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"
#include "rt/Stage.h"

namespace game::module::item {

using P = ItemsTab;
RT_DEFINE_CLASS(ItemsTab, "game.module.item.ItemsTab") {
    c.var(u"sellBtn", &P::sellBtn)
        .var(u"openChestBtn", &P::openChestBtn)
        .var(u"throwBtn", &P::throwBtn)
        .var(u"useBtn", &P::useBtn)
        .var(u"requireLevelText", &P::requireLevelText)
        .var(u"typeText", &P::typeText);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemBasicVO;
using vo::item::ItemRadioSimpleVO;

namespace {

using Choice = TabChoice<ItemsTab, ItemRadioSimpleVO>;

// placeKinds takes an array of exactly five, so adding or dropping a label does not compile until
// its signature changes too.
constexpr const char16_t* LABELS[] = {u"710087", u"710088", u"710089", u"710098", u"710090"};

// The two arrays run in parallel, one flag per field name. All fields sort numerically and
// descending, so of two equipments alike in role_ship_id_sort, rare and item_id, the one of level
// 5 comes before the one of level 2.
void sortList(utils::HashMap& list, bool equipment) {
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    const std::initializer_list<const char16_t*> equip = {u"role_ship_id_sort", u"rare", u"item_id", u"level"};
    const std::initializer_list<const char16_t*> other = {u"rare", u"item_id"};
    for (const char16_t* n : equipment ? equip : other) {
        names->push(rt::Value(rt::String(n)));
        flags->push(rt::Value(double(rt::Array::DESCENDING | rt::Array::NUMERIC)));
    }
    list.sortOn(rt::Value(names), rt::Value(flags));
}

void showButton(const rt::Ref<components::Button>& b, bool on) { b->setVisible(on); }

}  // namespace

// Group and choice sit in one shared pair instead of in the tab, because the ItemRaido cells reach
// them without holding a tab.
rt::Ref<components::RadioButtonGroup>& ItemsTab::group() { return Choice::of().group; }
rt::Ref<ItemRadioSimpleVO>& ItemsTab::selectRadio() { return Choice::of().chosen; }

std::int32_t ItemsTab::pagesOf(std::int32_t n) { return utils::PagesUtil::pageCount(n, itemEachNum); }

ItemsTab::ItemsTab() : ItemGridTab(u"itemsTab", u"depot", false) {
    // This runs here and not in the base constructor because it also fills fields of this class,
    // which do not exist until the base is complete.
    buildGrid();
    _bindings.setter(_items, u"selectItem", this, &P::onSelectChange);
    _bindings.setter(_items->itemList, u"showList", this, &P::onShowListChange);
    // The setters are only registered at this point; startup binds them and reset unbinds them, so
    // list changes before the first visit do not touch the tab.
    _bindings.unbind();
    initItemRadioList();
    checkBox = config.place(rt::make<components::CheckBox>(common::style(u"checkBox1"), lang(u"1200026")), u"checkBox",
                            *this, u"checkBox");
}

// group() and selectRadio() return references, so placeKinds writes the new group and the first
// kind straight into the shared pair.
void ItemsTab::initItemRadioList() { placeKinds(ItemRaido::staticClassInfo(), 7, LABELS, group(), selectRadio()); }

// ---- lifecycle ----

void ItemsTab::startup() {
    GameSprite::startup();
    _selectItem = rt::null;
    _bindings.bind();
    // Only the request is sent here; the grid is filled by onShowListChange when showList changes.
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::item::item::GetItemListEvent>());
    nameText->setText(u"");
    infoText->setText(u"");
    showButton(openChestBtn, true);
    // Dropping earlier registrations first keeps a repeated startup from making each click run its
    // handler twice.
    _listeners.clear();
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &P::cancelHandler);
    _listeners.on(*openChestBtn, rt::MouseEvent::CLICK, this, &P::openChestHandler);
    _listeners.on(*toEquipBtn, rt::MouseEvent::CLICK, this, &P::toEquipHandler);
    _listeners.on(*sellBtn, rt::MouseEvent::CLICK, this, &P::sellHandler);
    _listeners.on(*integrateBtn, rt::MouseEvent::CLICK, this, &P::onIntegrateBtnClick);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &P::pageChange);
    listenToGrid();
    _listeners.on(*_itemRadioList, ListEvent::ITEM_SELECTED, this, &P::itemRadioSelectedHandler);
    listenToStage();
    // Comes after the button set-up above and has the last word on it: all the action buttons are
    // hidden and those of the current kind shown again. Without a chosen kind the tab behaves as
    // for "0".
    showControls(selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0"));
}

void ItemsTab::reset() {
    GameSprite::reset();
    clear();
    _list->setData(nullptr);
    // A tip left open by the grid would outlast the tab; exists() avoids making the panel only to
    // close it.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
    _bindings.unbind();
    if (_itemRadioList->numChildren() > 0)
        if (auto first = rt::as<ItemRaido>(_itemRadioList->getChildAt(0))) {
            // The next visit starts on the first kind. The stored choice is set along with the
            // radio button, since buildList and showControls read the former and the player sees
            // the latter.
            selectRadio() = first->data().as<ItemRadioSimpleVO>();
            if (first->radio()) first->radio()->setSelected(true);
        }
    for (const auto& b : {openChestBtn, throwBtn, sellBtn, useBtn, toEquipBtn}) showButton(b, false);
    _listeners.clear();
    _stageListeners.clear();
}

// ---- the list ----

rt::Ref<utils::HashMap> ItemsTab::buildList() const {
    const auto& items = model::ItemModelLocator::getInstance();
    rt::Ref<utils::HashMap> list;
    const rt::String code = selectRadio() ? rt::toString(selectRadio()->data) : rt::String(u"0");
    // Gives null instead of reading through a missing itemData.
    const auto key = [](const char16_t* k) { return itemData ? itemData->get(k) : rt::Value(rt::null); };
    if (itemData) {
        if (code == u"0") list = items->getItemChestList(key(u"chests"));
        if (code == u"1") list = items->getEquipList(key(u"equipments"));
        if (code == u"2") list = items->getFragmentList(key(u"fragments"));
        if (code == u"3") list = items->getDesignAndStuffList(key(u"designs"), key(u"stuffs"), key(u"exps"));
        if (code == u"4") list = items->getOtherList(key(u"maps"));
    }
    // With no data or an unknown code the callers still get a map, so they can ask for its length
    // without a null check.
    if (!list) list = rt::make<utils::HashMap>();
    sortList(*list, code == u"1");
    return list;
}

void ItemsTab::showControls(const rt::String& code) {
    // Hides everything first, so each kind below names just what it adds; kinds "3" and "4" add
    // nothing.
    for (const auto& b : {openChestBtn, integrateBtn, sellBtn, toEquipBtn, throwBtn, useBtn}) showButton(b, false);
    integrateText->setVisible(false);
    if (code == u"0") showButton(openChestBtn, true);
    if (code == u"1") showButton(sellBtn, true), showButton(toEquipBtn, true);
    if (code == u"2") {
        integrateText->setVisible(true);
        // The integrate button also depends on the feature being open to the player, whatever the
        // kind.
        showButton(integrateBtn, isIntegrate());
    }
    checkBox->setVisible(code == u"0");
}

bool ItemsTab::isIntegrate() const {
    return model::FeatureModelLocator::getInstance()->isShowFeature(feature::FeatureName::ITEM_INTEGRATE);
}

void ItemsTab::itemRadioSelectedHandler(ListEvent& e) {
    auto cell = e.data.as<ItemRaido>();
    auto kind = cell ? cell->data().as<ItemRadioSimpleVO>() : nullptr;
    // A pick that carries no kind leaves the current list and details as they are.
    if (!kind) return;
    // Has to precede buildList, which reads the kind from here and not from a parameter.
    selectRadio() = kind;
    clear();
    _selectItem = rt::null;
    // Forgetting the stored pick keeps the first click in the new kind from being taken for a
    // second click on the old entry.
    _items->selectItem(rt::null);
    showControls(rt::toString(kind->data));
    const auto list = buildList();
    _list->setData(list);
    _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(list->length()));
    // An empty kind has nothing to integrate or open, so the buttons showControls has just shown
    // are hidden again.
    if (_list->numChildren() == 0) {
        showButton(integrateBtn, false);
        showButton(openChestBtn, false);
    } else {
        _list->setSelectedIndex(0);
    }
}

void ItemsTab::onShowListChange() {
    clear();
    if (!itemData) {
        _list->setData(nullptr);
        return;
    }
    const auto list = buildList();
    // A page of 0 means none was set yet; the slice below is taken for page 1 then.
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    _page->setPageNum(pagesOf(list->length()));
    if (_page->pageNum() < _page->currentPage()) _page->setPageNum(_page->currentPage());
    if (list->length() == 0) {
        _list->setData(nullptr);
        return;
    }
    _list->setData(utils::PagesUtil::getCurrentPageData(list, itemEachNum, _page->currentPage()));
    if (_list->numChildren() == 0) {
        clear();
        _selectItem = rt::null;
        return;
    }
    using commands::fleet::spirit::SpiritConversionCommand;
    // Reads the entry back from a grid cell, or null where the child is not an item renderer.
    const auto dataOf = [this](std::int32_t i) {
        auto cell = rt::as<components::velmarComponents::abstract::ItemRendererBase>(_list->getChildAt(i));
        return cell ? cell->data() : rt::Value(rt::null);
    };
    // After a spirit conversion the last cell of the page is shown instead of the first. The flag
    // works once: it is cleared after use, so the next refresh goes back to the first cell.
    if (SpiritConversionCommand::IS_CONVERSION) {
        const rt::Value last = dataOf(_list->numChildren() - 1);
        // An entry that is no ItemBasicVO is passed as null, which leaves the details empty.
        onSelectChange(last.as<ItemBasicVO>() ? last : rt::Value(rt::null));
        SpiritConversionCommand::IS_CONVERSION = false;
    } else {
        onSelectChange(dataOf(0));
    }
}

void ItemsTab::pageChange(events::core::PageEvent& e) {
    clear();
    _selectItem = rt::null;
    _page->setCurrentPage(e.currentPage);
    // The list is built again from the current kind, so a page turn shows the data as it is now
    // and in the same order.
    _list->setData(utils::PagesUtil::getCurrentPageData(buildList(), itemEachNum, e.currentPage));
    _list->setSelectedIndex(0);
}

void ItemsTab::itemSelectedHandler(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const rt::Value d = cell ? cell->data() : rt::Value(rt::null);
    const auto item = d.as<ItemBasicVO>();
    const auto last = _items->selectItem().as<ItemBasicVO>();
    // Entries are compared by role_item_id, not by object, since a refreshed list may hold new
    // objects for the same items. The test has to come before the pick is stored below, or each
    // pick would equal the last one. Picking A, then A again, closes any menu the first time and
    // opens the options the second time; picking B after A only closes the menu.
    if (last && item && last->role_item_id == item->role_item_id)
        showOptions(d);
    else
        closeOptionMenu();
    if (item) _items->selectItem(d);
    // A BlessVO's details are drawn by a direct call and do not wait for the binding on
    // selectItem.
    if (d.as<vo::church::BlessVO>()) onSelectChange(d);
    // Set after the details are drawn, because markShown in onSelectChange also switches the glows
    // of the cells.
    if (auto itemCell = rt::as<ItemList>(cell)) glowCell(itemCell, true);
    // A picked fragment's count, green once complete (over the count line of the details).
    const auto fragment = _items->selectItem().as<vo::item::ItemFragmentVO>();
    // Both tests are needed: the stored selection can still be an earlier fragment when the new
    // pick was not an item and so was not stored.
    if (!fragment || !d.as<vo::item::ItemFragmentVO>()) return;
    integrateText->setHtmlText(countOf(*fragment));
    integrateText->setVisible(true);
}

void ItemsTab::onSelectChange(const rt::Value& value) {
    // Everything is emptied and hidden first, so each branch below only adds what its kind of
    // entry needs and nothing of the previous entry remains.
    clear();
    _selectItem = value;
    if (value.isNullish()) {
        showButton(openChestBtn, false);
        // clear() does not touch tool tips, so the price tip of the last equipment is removed
        // here.
        utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(u"");
        showButton(integrateBtn, false);
        return;
    }
    const auto chest = value.as<vo::item::ItemChestVO>();
    const auto fragment = value.as<vo::item::ItemFragmentVO>();
    if (chest) {
        // Each newly shown chest starts unticked, so a tick made for one chest does not carry over
        // to the request for another.
        checkBox->setSelected(false);
        showButton(openChestBtn, true);
    }
    if (fragment) {
        showButton(integrateBtn, isIntegrate());
        // Visibility depends on the feature; this call then decides, from the pieces owned and the
        // VIP level, whether the button can be pressed.
        enableIntegrate(*fragment);
    }
    const auto item = value.as<ItemBasicVO>();
    if (item) {
        addPicture(item->name, static_cast<bool>(fragment));
        nameText->setText(item->title);
        infoText->setText(item->introduction);
    }
    if (fragment) {
        // The product's picture above the fragment's; a blessing product brings its name and glow.
        const auto bless =
            targetOf<vo::church::BlessBasicVO>(&common::StaticData::blessStaticData, fragment->synthetic_id);
        // The blessing's title replaces the fragment's set above, while the introduction stays the
        // fragment's. The picture has to be added before setBgForBless, which takes a child of
        // goods to draw the glow against.
        if (bless) {
            addPicture(bless->name, false);
            nameText->setText(bless->title);
            setBgForBless(*bless);
        } else {
            addPicture(fragment->name, true);
        }
    }
    // A design's introduction is replaced by a list of its parts. Amounts of zero are left out:
    // with sails 3, deck 0, cannon 2 and space 0, two entries follow the heading.
    if (const auto design = value.as<vo::item::ItemDesignVO>()) {
        rt::String lines = lang(u"380093") + u"\n";
        const std::pair<const char16_t*, std::uint32_t> parts[] = {
            {u"380066", design->sails}, {u"380067", design->deck}, {u"380068", design->cannon}, {u"380069", design->space}};
        for (const auto& [label, amount] : parts)
            if (amount != 0)
                lines += lang(label) + u" " + rt::numberToString(amount) + gameUI::ItemTipPanel::SPACE_STRING;
        infoText->setHtmlText(lines);
    }
    // The line is blank for chests with a required level of 0 and for anything that is not a
    // chest.
    requireLevelText->setText(chest && chest->require_level > 0
                                  ? utils::StringUtil::substitute(lang(u"1200011"), rt::Value(chest->require_level))
                                  : rt::String(u""));
    if (fragment) {
        integrateText->setText(utils::StringUtil::substitute(lang(u"71001902"), rt::Value(fragment->amount),
                                                             rt::Value(fragment->fragments)));
        // clear() empties this text but leaves its visibility alone, and showControls may have
        // hidden it.
        integrateText->setVisible(true);
    }
    // A value that is no ItemBasicVO gives null here, which takes the glow off the cells.
    markShown(item.get());
    const auto equipment = value.as<vo::fleet::EquipmentRoleSimpleVO>();
    // What follows concerns equipment alone; the details of the other kinds are complete by now.
    if (!equipment) return;
    using vo::fleet::EquipmentSimpleVO;
    const rt::String& place = equipment->place;
    // A place matching none of the four gives null and so a blank type text.
    const char16_t* slot = place == EquipmentSimpleVO::ARMOR    ? u"710038"
                           : place == EquipmentSimpleVO::HEAD   ? u"710039"
                           : place == EquipmentSimpleVO::POOP   ? u"710040"
                           : place == EquipmentSimpleVO::WEAPON ? u"710041"
                                                                : nullptr;
    typeText->setText(slot ? lang(slot) : rt::String(u""));
    if (equipment->level != 0) {
        // The field is made anew each time because clear() removes the children of goods and drops
        // the reference. Being placed after the pictures, it lies over them; at level 0 none is
        // made.
        strengthenLevelText = rt::make<display::GameTextField>(0, false, false, u"left");
        config.place(strengthenLevelText, u"strengthenLevelText", *goods, u"strengthenLevelText");
        strengthenLevelText->setText(u"+" + rt::numberToString(equipment->level));
    }
    // Equipment keeps its sale and fitting buttons while one is shown (the clear above hid them).
    showButton(sellBtn, true);
    showButton(toEquipBtn, true);
    // A strengthened piece is degraded by the same button, at once.
    sellBtn->setLabel(lang(equipment->level != 0 ? u"710079" : u"710002"));
    // Set again for each piece, as the price in the tip belongs to the piece shown.
    utils::ToolTipUtil::getInstance(sellBtn)->setToolTip(
        utils::StringUtil::substitute(lang(u"710081"), rt::Value(equipment->sell_price)));
}

// Adds a picture without removing the earlier ones: a later call lies above an earlier one until
// clear() empties goods.
void ItemsTab::addPicture(const rt::String& name, bool isFragment) {
    auto icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(name), 50, 50, true, isFragment);
    config.place(icon, u"goodsIcon", *goods, u"goodsIcon");
}

void ItemsTab::setBgForBless(const vo::church::BlessBasicVO& bless) {
    // The church's back and the rarity glow lie below the pictures: the back first, then the glow.
    const auto back = church::BlessPicture::background(*goods);
    if (back) {
        back->setX(2);
        back->setY(2);
    }
    if (goods->numChildren() == 0) return;
    const auto icon = goods->getChildAt(goods->numChildren() - 1);
    _picture.draw(*this, *goods, static_cast<std::int32_t>(bless.rare), *icon);
    if (back) goods->setChildIndex(back, 0);
    if (const auto& glowView = _picture.glow()) {
        glowView->setX(27);
        glowView->setY(27);
        // The glow goes directly above the back, or to the very bottom when there is no back,
        // which leaves the pictures on top either way.
        goods->setChildIndex(glowView, back ? 1 : 0);
    }
}

void ItemsTab::openChestHandler(rt::MouseEvent&) {
    const auto item = _selectItem.as<ItemBasicVO>();
    if (!item) return tip(lang(u"710027"));
    if (auto chest = rt::as<vo::item::ItemChestVO>(item)) {
        const auto role = _main ? _main->role() : nullptr;
        // A chest for level 30 opened at level 25 ends in the tip and sends no request. While the
        // role is not known yet, the level is not checked here and the request goes out.
        if (role && chest->require_level > role->level) return tip(lang(u"1200012"));
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_ITEM,
        rt::make<events::item::item::OpenChestItemEvent>(item->role_item_id, false, checkBox && checkBox->selected()));
}

void ItemsTab::sellHandler(rt::MouseEvent&) {
    // The shown entry supplies only the id; level, fitting and price are read from the matching
    // equipment in the kept list. An entry not found there, such as one that is not equipment,
    // ends the handler without a message.
    const auto item = _selectItem.as<ItemBasicVO>();
    if (!item) return tip(lang(u"710025"));
    const auto kept = itemData ? itemData->get(u"equipments") : rt::Value(rt::null);
    const auto list = model::ItemModelLocator::getInstance()->getEquipList(kept);
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> equipment;
    if (list && list->arr())
        for (const rt::Value& v : list->arr()->items())
            if (auto e = v.as<vo::fleet::EquipmentRoleSimpleVO>(); e && e->role_item_id == item->role_item_id) {
                equipment = e;
                break;
            }
    if (!equipment) return;
    using mvc::control::MvcEventDispatcher;
    // Tested before the fitting, so a strengthened piece is degraded even while it is fitted to a
    // ship, and without a confirmation. Only a piece of level 0 reaches the sale below.
    if (equipment->level != 0) {
        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                          rt::make<events::item::strengthen::DegradeEquipEvent>(equipment->role_item_id));
        return;
    }
    if (equipment->role_ship_id != u"0") return tip(lang(u"710026"));
    const rt::String text =
        utils::StringUtil::substitute(lang(u"710048"), rt::Value(ItemBasicVO::rareText(static_cast<std::int32_t>(equipment->rare)) +
                                                                 u" " + equipment->title)) +
        u"\n" + utils::StringUtil::substitute(lang(u"710049"), rt::Value(equipment->sell_price));
    // The id is copied for the alert's callback, so the answer applies to the piece named in the
    // text even if another entry is shown by then.
    const rt::String id = equipment->role_item_id;
    using components::Alert;
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}},
                [id](events::core::CloseEvent& e) {
                    // Any other way of closing the alert sends nothing.
                    if (rt::toString(e.detail) == Alert::OK())
                        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                                          rt::make<events::item::item::SellItemEvent>(id));
                },
                true, 0, u"alert3", u"");
}

void ItemsTab::onIntegrateBtnClick(rt::MouseEvent&) {
    if (_selectItem.isNullish()) return tip(lang(u"71001903"));
    const auto fragment = _selectItem.as<vo::item::ItemFragmentVO>();
    if (!fragment) return;
    using mvc::control::MvcEventDispatcher;
    // 30 pieces of a needed 30 are integrated at once; with 29 the handler goes on to the purchase
    // of the rest.
    if (fragment->amount >= fragment->fragments) {
        MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM,
                                          rt::make<events::item::item::ItemIntegrateEvent>(fragment->role_item_id, false));
        return;
    }
    // A price of 0 marks a fragment whose missing pieces cannot be bought; a product that
    // productOf refuses ends with the same tip.
    if (fragment->integrate_price == 0) return tip(lang(u"71001904"));
    std::int32_t rare = 0;
    rt::String title;
    if (!productOf(*fragment, rare, title)) return tip(lang(u"71001904"));
    // Rarities 0 and 1 are both passed on as 11, other values unchanged; offerGold uses the number
    // for the colour of the title.
    if (rare == 0 || rare == 1) rare = 11;
    offerGold(title, rare, static_cast<std::int32_t>(fragment->integrate_price));
}

// Gives the base class the entry its integrate request is for, which is the one shown in the
// details and not the pick stored in _items.
rt::Ref<ItemBasicVO> ItemsTab::integrated() const { return _selectItem.as<ItemBasicVO>(); }

void ItemsTab::toEquipHandler(rt::MouseEvent&) { fleet::showFleet(common::WindowName::FLEET_EQUIPMENT_TAB); }

// Empties the details without changing which entry is selected: callers that also drop the entry
// set _selectItem themselves. The buttons are hidden too, so whoever shows an entry next has to
// bring back those it needs.
void ItemsTab::clear() {
    _picture.clear();
    goods->removeChildren();
    strengthenLevelText = nullptr;
    for (const auto& t : {nameText, infoText, requireLevelText, integrateText, typeText}) t->setText(u"");
    for (const auto& b : {openChestBtn, throwBtn, sellBtn, useBtn, toEquipBtn, integrateBtn}) showButton(b, false);
}

}  // namespace game::module::item
