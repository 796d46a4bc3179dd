/*
 * Runs the drag, click and slot steps of a tab in which cells of a paged grid are paired into a
 * parent and a child slot. A press stores the cell in _currentItem and starts _drag; the release
 * checks both, tests the pointer against the two slot areas, then hands the cell to the tab's
 * checkMouseUpHandler, glides it home or calls leftSlots. Listeners are kept in _itemListeners for
 * cells whose parent is the grid and in _slotListeners for the rest. placeLists has to run before
 * the cell handling, which dereferences _list.
 */
#include "game/module/SlotPairTab.h"

#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/EquipInheritTab.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/inherit/ShipInheritTab.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/SlotPairDrag.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Weakly.h"

namespace game::module {

namespace slotPair = utils::slotPair;
using components::velmarComponents::List;

namespace {

void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) {
    if (view) view->setVisible(on);  // a spark whose skin is missing is none
}

// Takes no null, unlike setShown, so the warning fields must be in place before a warning is set
// or cleared.
void setHtml(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

}  // namespace

// The two sparks are left out of this table because placeSparks fetches them and their skin may be
// absent.
RT_DEFINE_CLASS(SlotPairParts, "game.module.SlotPairParts") {
    c.var(u"inheritArrow", &SlotPairParts::inheritArrow)
        .var(u"parentTextField", &SlotPairParts::parentTextField)
        .var(u"childTextField", &SlotPairParts::childTextField)
        .var(u"warningParentText", &SlotPairParts::warningParentText)
        .var(u"warningChildText", &SlotPairParts::warningChildText)
        .var(u"inheritBtn", &SlotPairParts::inheritBtn)
        .var(u"cancelBtn", &SlotPairParts::cancelBtn);
}

// Copies the struct but not the slot names it points to, so those strings must outlive the tab, as
// literals do.
template <class Tab, class Cell, class Vo>
SlotPairTab<Tab, Cell, Vo>::SlotPairTab(const Slots& slots) : _slots(slots) {}

template <class Tab, class Cell, class Vo>
gameUI::chatnew::ChatUserOptionTipPanel& SlotPairTab<Tab, Cell, Vo>::options() {
    return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance();
}

// Finds the cell by its name among the tab's own children, so a cell put in a slot must carry that
// slot's name.
template <class Tab, class Cell, class Vo>
rt::Ref<Cell> SlotPairTab<Tab, Cell, Vo>::slotItem(const rt::String& category) const {
    return rt::as<Cell>(getChildByName(category));
}

// Judged by the parent at the moment of the call, so the answer changes when a cell is moved out
// of the grid.
template <class Tab, class Cell, class Vo>
bool SlotPairTab<Tab, Cell, Vo>::inList(const rt::DisplayObject& item) const {
    return item.parent().get() == _list.get();
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::placeLists(const ui::Layout& config, const rt::Ref<List>& list, const rt::Ref<List>& radios) {
    _list = config.place(list, u"list", *this, u"list");
    _inheritRadioList = config.place(radios, u"inheritRadioList", *this, u"inheritRadioList");
    _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"page", *this, u"page");
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::placeSparks(const ui::Layout& config) {
    sparkBoxParent = rt::as<rt::MovieClip>(config.view(u"sparkBoxParent", *this, u"sparkBoxParent"));
    sparkBoxChild = rt::as<rt::MovieClip>(config.view(u"sparkBoxChild", *this, u"sparkBoxChild"));
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::hideSparks() {
    setShown(sparkBoxParent, false);
    setShown(sparkBoxChild, false);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::playSpark(const rt::Ref<rt::MovieClip>& spark) {
    if (!spark) return;
    // Raises the spark to the top of the tab: with 8 children it goes to index 7. It must already
    // be a child of the tab.
    setChildIndex(spark, numChildren() - 1);
    spark->gotoAndPlay(rt::Value(1));
    spark->setVisible(true);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::clearWarnings() {
    setHtml(warningParentText, u"");
    setHtml(warningChildText, u"");
}

// ---- the slots ----

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::removeSlotCell(const rt::String& category) {
    if (auto item = slotItem(category)) {
        // If this cell is the current one, the drag ends first, or _drag and _currentItem would go
        // on holding a removed cell. The local item keeps it alive once endDrag lets go of
        // _currentItem.
        if (item == _currentItem) endDrag();
        slotPair::removeCell(*this, item, [this](Cell& c) { unlisten(c); });
    }
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::clear() {
    // Looks each name up again until no cell answers to it, so several cells under one name all
    // go. The loop ends only because removeCell takes the found cell off the tab.
    for (const char16_t* category : {_slots.parent, _slots.child})
        while (auto item = slotItem(category)) slotPair::removeCell(*this, item, [this](Cell& c) { unlisten(c); });
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::returnToList(bool parent) {
    // Reads the slot without a null check and does not empty it, so call this while the slot still
    // holds its value.
    const rt::Ref<Vo> slot = slotValue(parent);
    if (!_tempData) _tempData = rt::make<utils::HashMap>();
    _tempData->add(rt::Value(slot));
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::setWarningTextByCategory(const rt::String& str, const rt::String& category) {
    // Writes both fields each time, so a warning under one slot wipes the one under the other. A
    // category that is not the parent's name counts as the child's.
    const rt::String warning = slotPair::warningOf(str);
    const bool parent = isParent(category);
    setHtml(warningParentText, parent ? warning : rt::String());
    setHtml(warningChildText, parent ? rt::String() : warning);
}

// ---- options and price ----

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::inheritRadioItemClickHandler(components::velmarComponents::events::ListEvent& e) {
    // The event may carry either the clicked renderer, whose data is the option, or the option
    // itself.
    auto render = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    auto option = render ? render->data().as<vo::fleet::EnhanceSimpleVO>() : e.data.as<vo::fleet::EnhanceSimpleVO>();
    if (!option) return;
    // The choice is kept in a static of the tab class, not in this object. It is stored before the
    // two level texts are renewed so that they can read the new option.
    Tab::selectInheritRadio() = option;
    setLevelTextByCategory(_slots.parent);
    setLevelTextByCategory(_slots.child);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::showPrice(const rt::String& text, const vo::fleet::EnhanceSimpleVO& option,
                                           void (Tab::*confirm)()) {
    // The price panel may outlive the tab, so its callback holds only a weak reference: OK does
    // nothing once the tab is gone, and an open panel does not keep the tab alive.
    rt::Weak<Tab> weak = this->template self<Tab>();
    auto ok = [weak, confirm] {
        if (auto tab = weak.lock()) (tab.get()->*confirm)();
    };
    // An option with an id other than these two opens no panel, so confirm is never run for it.
    if (option.enhance_id == COIN_OPTION)
        PayPanel::showPayPanel(text, static_cast<std::int32_t>(option.coins), ok, u"", u"", BuyBasicSinglePanel::COINS_TYPE);
    else if (option.enhance_id == GOLD_OPTION)
        PayPanel::showPayPanel(text, option.golds, ok, u"", u"", BuyBasicSinglePanel::GOLD_TYPE);
}

// ---- dragging and clicking ----

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::initItemEvent() {
    // Drops the connections to the earlier cells before the present ones are listened to and their
    // home positions taken. The slots' listeners are left alone.
    _itemListeners.clear();
    slotPair::takeHomes<Cell>(*_list, _initpositionObj, [this](Cell& item) { listenToItem(item, true); });
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::listenToItem(Cell& item, bool withClick) {
    slotPair::listen(inList(item) ? _itemListeners : _slotListeners, item, tab(), &SlotPairTab::mouseDownHandler, _slots.over,
                     _slots.out, &SlotPairTab::mouseClickHandler, withClick);
}

// Picks the connection set by the cell's parent now, so a cell listened to in the grid must still
// be there; otherwise the search goes to _slotListeners.
template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::unlisten(Cell& item) {
    slotPair::unlisten(inList(item) ? _itemListeners : _slotListeners, item, tab(), &SlotPairTab::mouseDownHandler, _slots.over,
                       _slots.out, &SlotPairTab::mouseClickHandler);
}

// Only the click goes; the press and tip listeners stay, so the cell can still be dragged.
template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::stopClick(Cell& item) {
    (inList(item) ? _itemListeners : _slotListeners).off(item, rt::MouseEvent::CLICK, tab(), &SlotPairTab::mouseClickHandler);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::mouseDownHandler(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<Cell>();
    // A second press is ignored while a cell is being dragged, so _currentItem keeps matching the
    // cell in _drag.
    if (!raw || _drag.cell()) return;
    auto item = raw->template self<Cell>();
    _currentItem = item;
    options().removeEvent();
    beforePress(*item);
    // Taken once before the press, so the flag and the listener set handed over agree.
    const bool fromList = inList(*item);
    slotPair::press(*tab(), _list, item, fromList, _drag, fromList ? _itemListeners : _slotListeners, _dragListeners,
                    &SlotPairTab::mouseClickHandler, &SlotPairTab::mouseReleasedHandler);
    // Comes after _currentItem is set, because the glows are chosen from that cell.
    clearMouseEvent(true);
}

// With flag true, at the start of a drag, the tips go off and the fitting slots glow. With false
// the tips return and both glows go out, without reading _currentItem.
template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::clearMouseEvent(bool flag) {
    // No tool tip opens while a cell is dragged; they come back after.
    slotPair::eachCell<Cell>(*this, *_list, {_slots.parent, _slots.child}, _itemListeners, _slotListeners,
                             [this, flag](Cell& item, rt::Connections& on) {
                                 slotPair::tips(on, item, tab(), _slots.over, _slots.out, !flag);
                             });
    if (!flag) {
        slotPair::glow(slotArea(true), false);
        slotPair::glow(slotArea(false), false);
        return;
    }
    // valueOf gives none for a null cell, so the return below also guards the dereference of
    // _currentItem.
    const auto dragged = valueOf(_currentItem.get());
    if (!dragged) return;
    const auto [parentLit, childLit] = glowsFor(*_currentItem, *dragged);
    if (parentLit) slotPair::glow(slotArea(true), true);
    if (childLit) slotPair::glow(slotArea(false), true);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::mouseReleasedHandler(rt::MouseEvent&) {
    // A local reference is kept because the handlers called further down can end up in endDrag,
    // which clears _currentItem.
    auto item = _currentItem;
    if (!item || _drag.cell() != item) return;
    // The drag is wound up and the old warnings cleared before any drop is judged, so a warning
    // set by refuse during checkMouseUpHandler stays visible.
    _dragListeners.clear();
    _drag.release(*this, {});
    clearWarnings();
    hideSparks();
    clearMouseEvent(false);
    const auto value = valueOf(item.get());
    if (!value) return;
    const double x = mouseX(), y = mouseY();
    const auto& parentArea = slotArea(true);
    const auto& childArea = slotArea(false);
    const bool overParent = parentArea && utils::CellDrag::hit(*parentArea, x, y);
    const bool overChild = childArea && utils::CellDrag::hit(*childArea, x, y);
    // The value alone is not enough: a grid cell may show the same value as the slot, so the cell
    // itself must be the slot's own.
    const bool fromParent = same(slotValue(true), value) && item == slotItem(_slots.parent);
    const bool fromChild = same(slotValue(false), value) && item == slotItem(_slots.child);
    const char16_t* onto = slotPair::dropSlot(overParent, overChild, fromParent, fromChild, _slots.parent, _slots.child);
    if (onto) return checkMouseUpHandler(item, onto);
    // For a drop on no slot, a grid cell glides back, while the parent slot's own cell gives
    // leftSlots(true, false).
    if (inList(*item))
        tweenLiteToInitPosition(item);
    else
        leftSlots(fromParent, fromChild);
}

// The tip and the warning are language keys, looked up here; warningCategory chooses the slot that
// shows the warning. With stop the cell also loses its click listener.
template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::refuse(const rt::Ref<Cell>& item, const rt::String& tip, const rt::String& warning,
                                        const rt::String& warningCategory, bool stop) {
    net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(tip)), u"");
    setWarningTextByCategory(common::lang(warning), warningCategory);
    tweenLiteToInitPosition(item);
    if (stop) stopClick(*item);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::tweenLiteToInitPosition(const rt::Ref<Cell>& item) {
    rt::Weak<Tab> weak = this->template self<Tab>();
    // A grid cell goes back to its place in _initpositionObj; another cell goes to the area of the
    // slot it is named after, shifted by dx and dy.
    slotPair::glideHome(item, inList(*item), _initpositionObj, slotArea(isParent(item->name())), _slots.dx, _slots.dy, [weak] {
        if (auto tab = weak.lock()) tab->onCompleteFun();
    });
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::onCompleteFun() {
    // If the option menu is still open when a glide ends, it is moved to the current cell and
    // filled again. After endDrag there is no current cell, so nothing happens.
    if (!_currentItem || !options().isShow()) return;
    placeOptions(*_currentItem);
    showOptions(*_currentItem, true);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::placeOptions(const Cell& item) {
    const auto [x, y] = slotPair::optionsAt(*this, item, inList(item) ? _list.get() : nullptr);
    options().setOptionToPosition(x, y);
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::mouseClickHandler(rt::MouseEvent& e) {
    // A long press is a drag and not a click; a span of exactly CLICK_MS still counts as a click.
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto* item = e.currentTargetAs<Cell>();
    if (!item) return;
    // The first click on a cell selects its value and closes the menu; a click on the value
    // already selected opens it.
    const bool again = select(*item);
    e.stopPropagation();
    if (again) {
        placeOptions(*item);
        showOptions(*item, false);
    } else {
        options().removeEvent();
    }
}

// A click beside the cells closes the menu. Clicks on a cell or its direct child are left to
// mouseClickHandler; a target that is no display object closes it too.
template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // The cells take the pointer themselves, so a click on a cell has the cell as its target.
    if (target && (dynamic_cast<Cell*>(target) || dynamic_cast<Cell*>(target->parent().get()))) return;
    options().removeEvent();
}

template <class Tab, class Cell, class Vo>
void SlotPairTab<Tab, Cell, Vo>::endDrag() {
    _dragListeners.clear();
    // Read before cancel, since only a real drag has switched the tips off and needs them
    // restored.
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    slotPair::stopGlides(*this, *_list, {_slots.parent, _slots.child});
    _currentItem = nullptr;
    // The tips come back and the glows go.
    if (under) clearMouseEvent(false);
}

// The member bodies live in this source, so a further tab type needs its own line here to link.
template class SlotPairTab<shipyard::inherit::ShipInheritTab, shipyard::ShipItem, vo::shipyard::ShipSimpleVO>;
template class SlotPairTab<item::EquipInheritTab, item::EquipmentItem, vo::fleet::EquipmentRoleSimpleVO>;

}  // namespace game::module
