/*
 * Runs the inheritance tab: ships are dragged from a paged list into a parent and a child slot, an
 * option is chosen and the inheritance is confirmed. _tempData is the list's working copy; a drop
 * moves a ship from it into a slot, which holds its own copy of the record. With both slots filled
 * a preview is requested, and options arriving through the bindings fill the radio list and the
 * preview texts. A changed slot drops those options again. startup makes the bindings and
 * listeners live, and reset takes them down.
 */
#include "game/module/shipyard/inherit/ShipInheritTab.h"

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritInfoEvent.h"
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/inherit/InheritRules.h"
#include "game/module/shipyard/inherit/ShipInheritItem.h"
#include "game/module/shipyard/inherit/ShipInheritRaido.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SlotPairDrag.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenLite.h"

namespace game::module::shipyard::inherit {

using T = ShipInheritTab;
RT_DEFINE_CLASS(ShipInheritTab, "game.module.shipyard.inherit.ShipInheritTab") {
    c.constructible();
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using utils::bind::BindUtils;
using vo::fleet::EnhanceSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {

// What the tab shares with its option cells: they reach the choice and the group through static
// accessors, without a pointer to the tab.
struct Statics : rt::Object {
    rt::Ref<EnhanceSimpleVO> selectInheritRadio;
    rt::Ref<components::RadioButtonGroup> group;
    rt::Ref<game::utils::HashMap> previewHashData;
};

Statics& statics() { return *rt::Singletons::instance<Statics>([] { return rt::make<Statics>(); }); }

// Asks for an existing tip, so that there is nothing to do when none is up.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
}

void message(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

void send(const rt::Ref<rt::Event>& e) {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_SHIPYARD, e);
}

// Also for the sparks, which only a document with their views has.
void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) {
    if (view) view->setVisible(on);
}

void setHtml(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::String decimal(double v) { return rt::numberToString(v); }

rt::Ref<ShipSimpleVO> shipOf(const ShipItem* item) { return item ? item->data().as<ShipSimpleVO>() : nullptr; }

// Compared by id because a slot holds a copy of the list's record; comparing the references would
// miss the match. Two empty references do not count as the same ship.
bool sameShip(const rt::Ref<ShipSimpleVO>& a, const rt::Ref<ShipSimpleVO>& b) {
    return a && b && a->role_ship_id == b->role_ship_id;
}

// The child's spirit level after the inheritance, with the parent P.
std::uint32_t spiritAfter(const rt::Ref<ShipSimpleVO>& parent) { return parent ? InheritRules::childSpiritLevel(*parent) : 0; }

}  // namespace

rt::Ref<EnhanceSimpleVO>& ShipInheritTab::selectInheritRadio() { return statics().selectInheritRadio; }
rt::Ref<components::RadioButtonGroup>& ShipInheritTab::group() { return statics().group; }
rt::Ref<game::utils::HashMap>& ShipInheritTab::previewHashData() { return statics().previewHashData; }

ShipInheritTab::ShipInheritTab()
    : SlotPairTab({PARENT_SHIP, CHILD_SHIP, -9, -5, &T::shipItemMouseOverHandler, &T::shipItemMouseOutHandler}) {
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_SHIPYARD(), u"shipInheritTab");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    placeLists(config, rt::make<List>(3, 2, &ShipItem::staticClassInfo()),
               rt::make<List>(1, 2, &ShipInheritRaido::staticClassInfo()));
    // The slot areas are named after their fields: the slots' cells take the slots' names.
    parentShipItem = config.view(u"parentShip", *this, u"parentShipItem");
    childShipItem = config.view(u"childShip", *this, u"childShipItem");
    _parentInheritShip = config.place(rt::make<ShipInheritItem>(), u"parentInheritShip", *this, u"parentInheritShip");
    _childInheritShip = config.place(rt::make<ShipInheritItem>(), u"childInheritShip", *this, u"childInheritShip");
    placeSparks(config);

    // The ship list comes from the main model, the options and the inherited ships from the
    // shipyard model.
    _vo = model::MainModelLocator::getInstance()->main;
    _shipsVO = model::ShipyardModelLocator::getInstance()->sellShips;
    _bindings.setter(_vo, u"ships", [this](const rt::Value& v) { setList(v.as<game::utils::HashMap>()); });
    _bindings.setter(_shipsVO, u"shipInheritList",
                     [this](const rt::Value& v) { setRadioList(v.as<game::utils::HashMap>()); });
    _bindings.setter(_shipsVO, u"shipInheritHashMap",
                     [this](const rt::Value& v) { setInheritShips(v.as<game::utils::HashMap>()); });
    // The setters stay registered but silent until startup binds them, so an unopened tab does not
    // react to the models.
    _bindings.unbind();

    setHtml(parentTextField, lang(u"380082"));
    setHtml(childTextField, lang(u"380083"));
    // Empty slots until a ship is put in; no options yet.
    setShown(_parentInheritShip, false);
    setShown(_childInheritShip, false);
    setShown(inheritBtn, false);
    setShown(inheritArrow, false);
    hideSparks();
}

// A drag under way ends with the tab: the ship tips come back.
ShipInheritTab::~ShipInheritTab() { endDrag(); }

rt::Ref<game::utils::IHashMap> ShipInheritTab::radioList() const { return _inheritRadioList->data(); }

// ---- lifecycle ----

void ShipInheritTab::startup() {
    GameSprite::startup();
    _bindings.bind();
    // The number of ships in this copy is what setList compares a new list with.
    if (const auto& ships = _vo->ships()) _tempShipData = rt::as<game::utils::HashMap>(ships->clone());
    // The tab may have no stage yet, and then this listener is left out.
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
    _listeners.on(*_inheritRadioList, ListEvent::ITEM_SELECTED, this, &T::inheritRadioItemClickHandler);
    send(rt::make<events::shipyard::inherit::ShipyardGetInheritInfoEvent>());
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &T::cancelHandler);
    _listeners.on(*inheritBtn, rt::MouseEvent::CLICK, this, &T::inhertBtnClickHandler);
}

void ShipInheritTab::reset() {
    GameSprite::reset();
    // Comes before the slots and the list are emptied, while the dragged cell still belongs to one
    // of them.
    endDrag();
    _vo->selectShip(nullptr);
    closeShipTip();
    options().removeEvent();
    // The stage listener is among these; left in place, it would go on calling the tab after it
    // was closed.
    _listeners.clear();
    _itemListeners.clear();
    _slotListeners.clear();
    _list->setData(nullptr);
    _initpositionObj.clear();
    _selectParentShip = nullptr;
    _selectChildShip = nullptr;
    setShown(_parentInheritShip, false);
    setShown(_childInheritShip, false);
    setShown(parentTextField, true);
    setShown(childTextField, true);
    // From here on model changes no longer reach the tab, until the next startup.
    _bindings.unbind();
    hideSparks();
    setShown(inheritArrow, false);
    clear();
    setShown(inheritBtn, false);
    _inheritRadioList->setData(nullptr);
    clearWarnings();
}

// ---- the ship list ----

void ShipInheritTab::setList(const rt::Ref<game::utils::HashMap>& value) {
    // The drag ends before the list lets go of its cells, one of which may be the dragged one.
    if (!value || value->length() == 0) {
        endDrag();
        _itemListeners.clear();
        _list->setData(nullptr);
        return;
    }
    // Without a copy taken at startup (no ship list then) the first list is the copy.
    if (!_tempShipData) _tempShipData = rt::as<game::utils::HashMap>(value->clone());
    // A clone, because ships in the slots are taken out of it while the model's map has to keep
    // them.
    _tempData = rt::as<game::utils::HashMap>(value->clone());
    // Only a list as long as the known copy renews that copy and has the slot ships taken out: 12
    // ships with both slots filled leave 10 to show.
    if (value->length() == _tempShipData->length()) {
        _tempShipData = rt::as<game::utils::HashMap>(value->clone());
        for (const auto& s : {_selectParentShip, _selectChildShip})
            if (s) _tempData->removeByKey(rt::Value(s->role_ship_id));
    }
    for (const char16_t* category : {PARENT_SHIP, CHILD_SHIP}) {
        auto& slot = category == PARENT_SHIP ? _selectParentShip : _selectChildShip;
        if (!slot) continue;
        // The slot's record is a copy, so its ship is looked up in the new list by id.
        auto now = value->getValueByKey(rt::Value(slot->role_ship_id)).as<ShipSimpleVO>();
        if (!now) {
            // The player no longer has the ship: it leaves its slot and the options go.
            emptySlot(category);
            clearInheritRadioList();
            continue;
        }
        // Of the new record only the level is taken over; the slot's other values stay until
        // setInheritShips or another drop.
        slot->level = now->level;
        auto& panel = category == PARENT_SHIP ? _parentInheritShip : _childInheritShip;
        panel->setData(slot);
        // Makes the slot's cell anew, so that it shows the new level as well.
        setInheritShip(slot, category);
    }
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    // Rounds up: with six ships a page, 13 ships give (13 + 5) / 6 = 3 pages. An empty list still
    // counts as one page.
    const std::int32_t pages = (_tempData->length() + shipEachNum - 1) / shipEachNum;
    _page->setPageNum(pages == 0 ? 1 : pages);
    showPage();
}

// Run after a ship has moved between _tempData and a slot. The current page is pulled back when it
// no longer exists: with six a page, taking one of 7 ships while on page 2 leaves a single page,
// and page 1 is shown.
void ShipInheritTab::initShipListData() {
    if (!_tempData) return;
    const std::int32_t pages = std::max<std::int32_t>(1, (_tempData->length() + shipEachNum - 1) / shipEachNum);
    _page->setPageNum(pages);
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    if (_page->currentPage() > pages) _page->setCurrentPage(pages);
    showPage();
}

// Shows the current page of _tempData; the page number and _tempData have to be up to date before
// the call.
void ShipInheritTab::showPage() {
    // A cell of the page being replaced may be under way.
    if (_currentItem && inList(*_currentItem)) endDrag();
    // Glides are stopped while the old cells are still in the list.
    game::utils::slotPair::stopGlides(*this, *_list, {});
    _list->setData(game::utils::PagesUtil::getCurrentPageData(_tempData, shipEachNum, _page->currentPage()));
    // Has to follow setData, since it works on the cells now in the list.
    initItemEvent();
}

void ShipInheritTab::pageChange(events::core::PageEvent& e) {
    // showPage reads the number back from the page control, so it is stored first.
    _page->setCurrentPage(e.currentPage);
    showPage();
}

// ---- the slots ----

void ShipInheritTab::setInheritShip(const rt::Ref<ShipSimpleVO>& ship, const rt::String& category) {
    // Puts a ship into a slot, replacing the slot's cell, record and panel content. It does not
    // touch _tempData: a caller moving a ship out of the list takes it out there itself.
    if (!ship) return;
    // The old cell goes before another one with the same name is added.
    removeSlotCell(category);
    auto item = rt::make<ShipItem>();
    item->setData(rt::Value(ship));
    item->setName(category);
    const bool parent = category == PARENT_SHIP;
    const auto& area = parent ? parentShipItem : childShipItem;
    if (area) {
        item->setX(area->x() + _slots.dx);
        item->setY(area->y() + _slots.dy);
    }
    // The slot keeps its own copy; the cabins and the spirit state stay the model's.
    auto copy = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(ship)).as<ShipSimpleVO>();
    if (!copy) return;
    // Has to come before the slot is assigned: setList passes the slot member itself as ship, so
    // after the assignment ship would already be the copy.
    copy->spaces = ship->spaces;
    copy->spirit_info = ship->spirit_info;
    auto& slot = parent ? _selectParentShip : _selectChildShip;
    auto& panel = parent ? _parentInheritShip : _childInheritShip;
    slot = copy;
    panel->setData(slot);
    setShown(panel, true);
    setShown(parent ? parentTextField : childTextField, false);
    // The cell now shares the slot's record instead of the one passed in, so cell, slot and panel
    // speak of one object.
    item->setData(rt::Value(slot));
    addChild(item);
    item->clear();
    setShown(item->bg2, false);
    listenToItem(*item, false);
}

// Only empties the slot; the ship is not put back into the list here. leftSlots does that before
// it calls this.
void ShipInheritTab::emptySlot(const rt::String& category) {
    const bool parent = category == PARENT_SHIP;
    (parent ? _selectParentShip : _selectChildShip) = nullptr;
    removeSlotCell(category);
    setShown(parent ? _parentInheritShip : _childInheritShip, false);
    setShown(parent ? parentTextField : childTextField, true);
}

void ShipInheritTab::cancelHandler(rt::MouseEvent&) {
    send(rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE, rt::Value(rt::String())));
}

// ---- options, preview, confirmation ----

void ShipInheritTab::setRadioList(const rt::Ref<game::utils::HashMap>& value) {
    // The choice and the group are renewed before the list gets its data, because the option cells
    // read both as they are filled; the first cell then takes the free choice.
    selectInheritRadio() = nullptr;
    group() = rt::make<components::RadioButtonGroup>();
    _inheritRadioList->setData(value);
    // For the case that no cell claimed the choice while being filled.
    if (!selectInheritRadio() && _inheritRadioList->numChildren() > 0) _inheritRadioList->setSelectedIndex(0);
    // setLevelTextByCategory does not reset every field it may leave alone, so both panels start
    // from an empty preview. The option is settled by now, and the child's level depends on it.
    _parentInheritShip->clear();
    _childInheritShip->clear();
    setLevelTextByCategory(PARENT_SHIP);
    setLevelTextByCategory(CHILD_SHIP);
    setShown(inheritBtn, true);
    setShown(inheritArrow, true);
    clearWarnings();
}

// Writes one panel's preview. The parent is shown falling to level 0 and spirit level 0, with a
// down arrow only if it has a level to lose. The child's figures come from InheritRules: for a
// level 20 parent and a level 5 child, coins give 16 and gold 19, both with the up arrow.
void ShipInheritTab::setLevelTextByCategory(const rt::String& category) {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    if (category == PARENT_SHIP) {
        auto& panel = *_parentInheritShip;
        setHtml(panel.inheritLevelText, u"0");
        if (p && p->level != 0) setShown(panel.downArrow, true);
        setHtml(panel.inheritSpiritText, u"0");
        setShown(panel.arrowText, true);
        return;
    }
    auto& panel = *_childInheritShip;
    const auto& option = selectInheritRadio();
    if (option && p) {
        const std::uint32_t own = c ? c->level : 0;
        const std::uint32_t level = InheritRules::childLevel(p->level, own, option->enhance_id);
        setHtml(panel.inheritLevelText, decimal(level));
        // A child can also lose levels: with a level 20 parent, coins bring a level 18 child to
        // 16, and the down arrow shows.
        if (own > level) {
            setShown(panel.downArrow, true);
            setShown(panel.upArrow, false);
        } else if (own < level) {
            setShown(panel.upArrow, true);
            setShown(panel.downArrow, false);
        } else {
            // No change, so no number either: a level 19 child under a level 20 parent stays at 19
            // with the gold option.
            setHtml(panel.inheritLevelText, u"");
            setShown(panel.upArrow, false);
            setShown(panel.downArrow, false);
        }
        // Kept for the confirmation text, which has to name the same level as the panel.
        _childLevel = level;
    }
    // The spirit level depends on the parent alone, so it is shown even without a chosen option.
    if (p) {
        setHtml(panel.inheritSpiritText, decimal(spiritAfter(p)));
        setShown(panel.arrowText, true);
    }
}

// Drops the options and their preview once the pair they were made for has changed. Hiding the
// button with them keeps the player from confirming until new options arrive.
void ShipInheritTab::clearInheritRadioList() {
    _inheritRadioList->setData(nullptr);
    selectInheritRadio() = nullptr;
    setShown(inheritBtn, false);
    setShown(inheritArrow, false);
    clearWarnings();
    _parentInheritShip->clear();
    _childInheritShip->clear();
}

// Checks in turn for a parent, a child, a chosen option and the pair rules, and stops at the first
// that fails. Each refusal but the missing option gives a message and a warning in a slot.
void ShipInheritTab::inhertBtnClickHandler(rt::MouseEvent&) {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    if (!p) {
        message(lang(u"380053"));
        return setWarningTextByCategory(lang(u"380106"), PARENT_SHIP);
    }
    if (!c) {
        message(lang(u"380054"));
        return setWarningTextByCategory(lang(u"380107"), CHILD_SHIP);
    }
    const auto option = selectInheritRadio();
    if (!option) return;
    // The rarity rule is tested first here. Either warning goes to the parent slot, so the
    // refusal's inParentSlot is not consulted.
    if (const auto refusal = InheritRules::checkPair(*p, *c, false)) {
        message(lang(refusal.tip));
        return setWarningTextByCategory(lang(refusal.warning), PARENT_SHIP);
    }
    // Names the level last previewed for the child and the spirit level the parent would pass on.
    const rt::String text = game::utils::StringUtil::substitute(lang(u"380111"), rt::Value(static_cast<double>(_childLevel)),
                                                               rt::Value(static_cast<double>(spiritAfter(p))));
    showPrice(text, *option, &T::confirmFunction);
}

void ShipInheritTab::confirmFunction() {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    const auto& option = selectInheritRadio();
    // The slots or the options may have changed while the price panel was open.
    if (!p || !c || !option) return;
    // The third argument is false for the coin option and true for any other, such as gold.
    send(rt::make<events::shipyard::inherit::ShipyardInheritEvent>(p->role_ship_id, c->role_ship_id,
                                                                    option->enhance_id != InheritRules::COIN_OPTION, false));
}

// Takes the ships' new state into the filled slots, matching by id. An empty map is ignored, and a
// slot whose ship is not in the map keeps its record.
void ShipInheritTab::setInheritShips(const rt::Ref<game::utils::HashMap>& value) {
    if (!value || value->length() == 0) return;
    bool changed = false;
    for (const char16_t* category : {PARENT_SHIP, CHILD_SHIP}) {
        const bool parent = category == PARENT_SHIP;
        // Holds its own reference, because setInheritShip below replaces the slot member with a
        // fresh copy.
        auto slot = parent ? _selectParentShip : _selectChildShip;
        if (!slot) continue;
        auto now = value->getValueByKey(rt::Value(slot->role_ship_id)).as<ShipSimpleVO>();
        if (!now) {
            // The slot stays as it was.
            game::utils::Log::print(this, u"the inheritance reply lacks the slot ship " + slot->role_ship_id);
            continue;
        }
        // The slot's record is a copy and does not follow the model, so the values the panel shows
        // are carried over one by one.
        slot->spirit_info = now->spirit_info;
        slot->level = now->level;
        slot->experience = now->experience;
        slot->prev_exp = now->prev_exp;
        slot->upgrade_exp = now->upgrade_exp;
        (parent ? _parentInheritShip : _childInheritShip)->setData(slot);
        setInheritShip(slot, category);
        changed = true;
        playSpark(parent ? sparkBoxParent : sparkBoxChild);
    }
    // The options were worked out for the ships as they were before; a further inheritance needs a
    // new preview. If no slot was updated, they stay.
    if (changed) clearInheritRadioList();
}

// ---- dragging and clicking ----

const rt::Ref<rt::DisplayObject>& ShipInheritTab::slotArea(bool parent) const { return parent ? parentShipItem : childShipItem; }

const rt::Ref<ShipSimpleVO>& ShipInheritTab::slotValue(bool parent) const { return parent ? _selectParentShip : _selectChildShip; }

rt::Ref<ShipSimpleVO> ShipInheritTab::valueOf(const ShipItem* item) const { return shipOf(item); }

bool ShipInheritTab::same(const rt::Ref<ShipSimpleVO>& a, const rt::Ref<ShipSimpleVO>& b) const { return sameShip(a, b); }

// Clears the hover tip and the cell's bg2 before the press is handled.
void ShipInheritTab::beforePress(ShipItem& item) {
    closeShipTip();
    setShown(item.bg2, false);
}

std::pair<bool, bool> ShipInheritTab::glowsFor(const ShipItem& item, const ShipSimpleVO& dragged) const {
    const auto& p = _selectParentShip;
    const auto& c = _selectChildShip;
    // The dragged ship is traced to its slot by id. At most one of the two origins is passed as
    // true, and a ship found in neither slot came from the list.
    const bool fromParent = p && p->role_ship_id == dragged.role_ship_id;
    return game::utils::slotPair::glows(
        inList(item), p.get(), c.get(), dragged, fromParent, !fromParent && c && c->role_ship_id == dragged.role_ship_id,
        [](const ShipSimpleVO& parent, const ShipSimpleVO& child) { return InheritRules::mayInherit(parent, child); });
}

// When a slot's ship has left, it is returned to the list first, then the slot is emptied and the
// page redrawn, in that order. The options go in any case, even if neither flag is set.
void ShipInheritTab::leftSlots(bool fromParent, bool fromChild) {
    if (fromParent || fromChild) {
        // A slot's ship dropped off the slots, or onto the other slot, goes back to the list's end.
        returnToList(fromParent);
        emptySlot(fromParent ? PARENT_SHIP : CHILD_SHIP);
        initShipListData();
        _tempCategory = u"";
    }
    clearInheritRadioList();
}

// Handles a drop on a slot. A ship being enhanced is refused, a slot's own ship snaps back, and a
// cell from the other slot is left alone. A ship from the list is tested against the ship in the
// other slot, then swapped in. Where the drop is refused or changes nothing for its own slot,
// _tempCategory is emptied again.
void ShipInheritTab::checkMouseUpHandler(const rt::Ref<ShipItem>& item, const rt::String& category) {
    _tempCategory = category;
    const auto ship = shipOf(item.get());
    if (!ship) return;
    // Tested before anything else, so it holds even while the other slot is empty. The tip and the
    // warning share one text.
    if (InheritRules::enhancing(*ship)) {
        refuse(item, u"380114", u"380114", category);
        _tempCategory = u"";
        return;
    }
    const bool parent = category == PARENT_SHIP;
    const auto& own = parent ? _selectParentShip : _selectChildShip;
    // The slot's own cell was let go over its own slot. The tween is ended first, as it would
    // otherwise go on moving the cell after it is placed.
    if (sameShip(own, ship) && !inList(*item)) {
        const auto& panel = parent ? _parentInheritShip : _childInheritShip;
        rt::tween::TweenLite::killTweensOf(item);
        item->setX(panel->x());
        item->setY(panel->y());
        _tempCategory = u"";
        return;
    }
    if (!inList(*item)) return;
    // The dropped ship takes the role of the slot it was dropped on, the other slot's ship the
    // opposite one. With a level 8 child in place, a level 5 ship dropped as parent breaks the
    // level rule, and the warning appears in the slot dropped on; a broken rarity rule warns in
    // the parent slot instead.
    if (const auto other = getReverseShip(category)) {
        const auto& p = parent ? ship : other;
        const auto& c = parent ? other : ship;
        if (const auto refusal = InheritRules::checkPair(*p, *c, true)) {
            refuse(item, refusal.tip, refusal.warning, refusal.inParentSlot ? rt::String(PARENT_SHIP) : category);
            _tempCategory = u"";
            return;
        }
    }
    stopClick(*item);
    if (_tempData) {
        // Exchanges the ships in the list: from 10 ships, an empty slot leaves 9, while a filled
        // one gives its former ship back and leaves 10. This has to precede setInheritShip,
        // because own refers to the slot member, which that call overwrites.
        _tempData->removeByKey(rt::Value(ship->role_ship_id));
        if (own && _tempData) _tempData->add(rt::Value(own));
    }
    setInheritShip(ship, category);
    // The page is redrawn only now, when both _tempData and the slot are settled.
    initShipListData();
    // A preview needs both ids, so the first ship dropped asks for nothing.
    if (_selectParentShip && _selectChildShip)
        send(rt::make<events::shipyard::inherit::ShipyardGetInheritPreviewEvent>(_selectParentShip->role_ship_id,
                                                                                 _selectChildShip->role_ship_id, false));
}

rt::Ref<ShipSimpleVO> ShipInheritTab::getReverseShip(const rt::String& category) const {
    return category == PARENT_SHIP ? _selectChildShip : _selectParentShip;
}

rt::String ShipInheritTab::getReverseCategory(const rt::String& category) {
    return category == PARENT_SHIP ? CHILD_SHIP : PARENT_SHIP;
}

// Makes the cell's ship the model's selected one and tells whether it already was. The comparison
// has to come before the assignment, or it would be true for any ship.
bool ShipInheritTab::select(const ShipItem& item) {
    const auto ship = shipOf(&item);
    const bool again = sameShip(_vo->selectShip(), ship);
    _vo->selectShip(ship);
    return again;
}

// After a glide the ship is the one stored in the model, so select has to have run by then;
// otherwise it is read from the cell.
void ShipInheritTab::showOptions(const ShipItem& item, bool afterGlide) {
    if (afterGlide)
        options().initDisplayShipOptionTipPanelHandler(rt::Value(_vo->selectShip()));
    else
        options().initDisplayShipOptionTipPanel(rt::Value(shipOf(&item)));
}

// In the app there are no hover tips, and mouseOut is skipped there in the same way. A cell
// without a ship shows none either.
void ShipInheritTab::shipItemMouseOverHandler(rt::MouseEvent& e) {
    if (common::AppConfig::isApp()) return;
    if (auto ship = shipOf(e.currentTargetAs<ShipItem>())) gameUI::ShipInfoToolTip::getInstance()->setData(ship);
}

void ShipInheritTab::shipItemMouseOutHandler(rt::MouseEvent&) {
    if (!common::AppConfig::isApp()) closeShipTip();
}

}  // namespace game::module::shipyard::inherit
