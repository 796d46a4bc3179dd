/*
 * Runs the tab in which a child equipment inherits from a parent of higher level. The model's
 * equipment is cloned into a working copy, filtered and paged into the grid; a piece dropped on a
 * slot leaves that copy and rejoins it when taken off. A full pair requests a preview, and the
 * options that reach the model's equipInheritList fill the radio list. The inherit button checks
 * the pair and opens the price panel, whose follow-up, closeHandler, sends the request. startup
 * binds and listens; reset undoes both.
 */
#include "game/module/item/EquipInheritTab.h"

#include <algorithm>
#include <vector>

#include "com/norrik/utils/SuperCopy.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"
#include "game/events/item/item/ItemsInheritEvent.h"
#include "game/events/item/strengthen/GetEquipListEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/BuyBasicSinglePanel.h"
#include "game/module/PayPanel.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/item/EquipInheritItem.h"
#include "game/module/item/EquipInheritRaido.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/item/ItemTabs.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/Initialization.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/SlotPairDrag.h"
#include "game/utils/StringUtil.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/fleet/EquipmentSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenLite.h"

namespace game::module::item {

using T = EquipInheritTab;
RT_DEFINE_CLASS(EquipInheritTab, "game.module.item.EquipInheritTab") {
    c.constructible().var(u"inheritArrowRight", &T::inheritArrowRight).var(u"afterinfoText", &T::afterinfoText);
}

using common::lang;
using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using utils::HashMap;
using vo::fleet::EnhanceSimpleVO;
using vo::fleet::EquipmentEffectVO;
using vo::fleet::EquipmentRoleSimpleVO;
using vo::item::ItemBasicVO;

namespace {

constexpr const char16_t* NEW_LEVEL_COLOR = u"0b7200";

using Choice = TabChoice<EquipInheritTab, EnhanceSimpleVO>;

void closeItemTip() {
    // The exists test keeps a mere close from asking for the panel's instance when there is no
    // panel.
    if (gameUI::ItemTipPanel::exists()) gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null);
}

void message(const rt::String& text) { net::ResultManager::getInstance()->addSingleData(rt::Value(text), u""); }

void send(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_ITEM, e); }

void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) {
    if (view) view->setVisible(on);  // a spark whose skin is missing is none
}

void setHtml(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::String decimal(double v) { return rt::numberToString(v); }

rt::Ref<EquipmentRoleSimpleVO> equipOf(const EquipmentItem* item) { return item ? item->equipment() : nullptr; }

// Identity goes by role_item_id and not by pointer, because the slots hold copies and the working
// list is a clone. A null is not the same piece as anything, not even as another null.
bool samePiece(const rt::Ref<EquipmentRoleSimpleVO>& a, const rt::Ref<EquipmentRoleSimpleVO>& b) {
    return a && b && a->role_item_id == b->role_item_id;
}

// The pair rule: the child's level below the parent's, the same kind, the child at least as rare.
bool validPair(const EquipmentRoleSimpleVO& parent, const EquipmentRoleSimpleVO& child) {
    // A parent of level 40 and rarity 3 accepts a child of level 39 and rarity 3; level 40 or
    // rarity 2 fails. This form serves the glows. checkMouseUpHandler and inheritBtnClickHandler
    // spell out the same three tests, because each failure has its own message there; a change to
    // the rule has to reach all three places.
    return child.level < parent.level && child.place == parent.place && child.rare >= parent.rare;
}

// Gives the text key of an effect, or null for an effect without one; getEffectString then prints
// the effect's own string.
const char16_t* effectName(const rt::String& effect) {
    if (effect == EquipmentEffectVO::EFFECT_ATTACK_ADD) return u"710042";
    if (effect == EquipmentEffectVO::EFFECT_DEFENCE_ADD) return u"710043";
    if (effect == EquipmentEffectVO::EFFECT_TRICK_ATTACK_ADD) return u"710044";
    if (effect == EquipmentEffectVO::EFFECT_TRICK_DEFENCE_ADD) return u"710045";
    if (effect == EquipmentEffectVO::EFFECT_SAILOR_ADD) return u"710046";
    // Supplies have no name of this tab's own: the ship builder's word.
    if (effect == EquipmentEffectVO::EFFECT_SUPPLY_ADD) return u"1400321";
    return nullptr;
}

}  // namespace

// The group and the chosen option are reached through static calls, so a radio cell needs no
// pointer to the tab, and they are not reset by making a new tab.
rt::Ref<components::RadioButtonGroup>& EquipInheritTab::group() { return Choice::of().group; }
rt::Ref<EnhanceSimpleVO>& EquipInheritTab::selectInheritRadio() { return Choice::of().chosen; }

EquipInheritTab::EquipInheritTab() : SlotPairTab({PARENT_EQUIP, CHILD_EQUIP, 1, 1, &T::mousOverHandler, &T::mousOutHandler}) {
    using ui::Layout;
    config = Layout::of(common::Constants::UIC_ITEM(), u"equipInheritTab");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    placeLists(config, rt::make<List>(4, 3, &EquipmentItem::staticClassInfo(), 4, 4),
               rt::make<List>(1, 2, &EquipInheritRaido::staticClassInfo(), 0, 0));

    // The filters: the required ship level and the kind.
    const rt::Value comboStyle = common::CommonNew::config()->getStyle(u"comboBox1");
    struct Entry {
        const char16_t* text;
        const char16_t* value;
    };
    // A value is the low end of a band of ten ship levels, with -1 for no limit.
    // getEquipDataByCondition adds 9 to get the high end, so the entry 30 keeps levels 30 to 39.
    // These steps and that 9 have to change together.
    const Entry levels[] = {{u"710029", u"-1"}, {u"710050", u"0"},  {u"710051", u"10"}, {u"710052", u"20"},
                            {u"710053", u"30"}, {u"710054", u"40"}, {u"710055", u"50"}, {u"710056", u"60"}};
    // These values are compared as text with a piece's place; the first entry, 0, lets every kind
    // through.
    const Entry kinds[] = {{u"710028", u"0"},
                           {u"710057", vo::fleet::EquipmentSimpleVO::WEAPON},
                           {u"710058", vo::fleet::EquipmentSimpleVO::ARMOR},
                           {u"710059", vo::fleet::EquipmentSimpleVO::HEAD},
                           {u"710060", vo::fleet::EquipmentSimpleVO::POOP}};
    auto combo = [&](const char16_t* entry, const Entry* first, const Entry* last) {
        auto box = rt::make<components::MyComboBox>();
        // Without a style object there is nothing to apply, and the box is placed as it was made.
        if (comboStyle.as<rt::Object>()) utils::Initialization::init(box, nullptr, comboStyle);
        config.place(box, entry, *this, entry);
        for (const Entry* e = first; e != last; ++e) box->addItem(lang(e->text), rt::Value(rt::String(e->value)));
        // The change listeners are attached in startup, so picking the first entry here does not
        // run the filter.
        box->setSelectedIndex(0);
        return box;
    };
    levelSearch = combo(u"levelSearch", std::begin(levels), std::end(levels));
    typeSearch = combo(u"typeSearch", std::begin(kinds), std::end(kinds));

    _main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(_main, u"equipments", [this](const rt::Value& v) { onEquipmentsChange(v.as<HashMap>()); });
    _bindings.setter(_main, u"selectedEquipments",
                     [this](const rt::Value& v) { onSelectedEquipmentsChange(v.as<EquipmentRoleSimpleVO>()); });
    _bindings.setter(_main, u"equipInheritList", [this](const rt::Value& v) { setRadioList(v.as<HashMap>()); });
    // The three handlers stay registered but idle until startup binds them; the cards they write
    // to are made further down.
    _bindings.unbind();

    // The slot frames (their rectangles are the drop areas), the cards and the sparks.
    parentEquipItem = config.view(u"parentEquip", *this, u"parentEquipItem");
    childEquipItem = config.view(u"childEquip", *this, u"childEquipItem");
    _parentInheritObj = config.place(rt::make<EquipInheritItem>(), u"parentInheritEquip", *this, u"parentInheritEquip");
    _childInheritObj = config.place(rt::make<EquipInheritItem>(), u"childInheritEquip", *this, u"childInheritEquip");
    placeSparks(config);

    setHtml(parentTextField, lang(u"710110"));
    setHtml(childTextField, lang(u"710111"));
    // Empty slots, no options: the state a reset leaves.
    setShown(_parentInheritObj, false);
    setShown(_childInheritObj, false);
    setShown(inheritBtn, false);
    setShown(inheritArrow, false);
    setShown(inheritArrowRight, false);
    setShown(afterinfoText, false);
    hideSparks();
}

// A drag under way lets its piece go back with the tab.
EquipInheritTab::~EquipInheritTab() { endDrag(); }

// Stores the piece and nothing more. Its cell and card appear when setInheritShips next runs,
// which looks the piece up by id in the working copy.
void EquipInheritTab::setParentEquip(const rt::Ref<EquipmentRoleSimpleVO>& value) { _selectParentEquip = value; }

// ---- lifecycle ----

void EquipInheritTab::startup() {
    GameSprite::startup();
    // Binding precedes the request for the equipment list, so that a list put into the model in
    // answer reaches onEquipmentsChange.
    _bindings.bind();
    send(rt::make<events::item::strengthen::GetEquipListEvent>(true));
    // Clearing first keeps a second startup from attaching the handlers twice.
    _listeners.clear();
    _listeners.on(*cancelBtn, rt::MouseEvent::CLICK, this, &T::cancelHandler);
    _listeners.on(*_page, events::core::PageEvent::FLIP, this, &T::pageChange);
    _listeners.on(*typeSearch, rt::Event::CHANGE, this, &T::changeHandler);
    _listeners.on(*levelSearch, rt::Event::CHANGE, this, &T::changeHandler);
    _listeners.on(*_inheritRadioList, ListEvent::ITEM_SELECTED, this, &T::inheritRadioItemClickHandler);
    _listeners.on(*inheritBtn, rt::MouseEvent::CLICK, this, &T::inheritBtnClickHandler);
    // The stage is not part of the tab, so this listener would go on after the tab is closed if
    // reset did not clear it with the rest.
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
}

void EquipInheritTab::reset() {
    GameSprite::reset();
    // The drag is ended first, while the grid and the slots it refers to are still filled.
    endDrag();
    clear();
    _list->setData(nullptr);
    // The binding still listens: the list empties once more through onEquipmentsChange.
    _main->equipments(nullptr);
    setShown(inheritBtn, false);
    _selectParentEquip = nullptr;
    _selectChildEquip = nullptr;
    clearInheritRadioList();
    setShown(_parentInheritObj, false);
    setShown(_childInheritObj, false);
    // Unbound before the selection is cleared, so the next line does not reach
    // onSelectedEquipmentsChange; _selectEquip is therefore emptied by hand.
    _bindings.unbind();
    _main->selectedEquipments(nullptr);
    _selectEquip = nullptr;
    setShown(parentTextField, true);
    setShown(childTextField, true);
    closeItemTip();
    levelSearch->setSelectedIndex(0);
    typeSearch->setSelectedIndex(0);
    _listeners.clear();
    _itemListeners.clear();
    _slotListeners.clear();
    _initpositionObj.clear();
    hideSparks();
    options().removeEvent();
}

// ---- the equipment list ----

std::int32_t EquipInheritTab::comboValue(const components::MyComboBox& box, bool& usable) const {
    const std::int32_t i = box.selectedIndex();
    const rt::Value v = i >= 0 && box.length() > 0 ? box.getItemDataAt(i) : rt::Value(rt::null);
    const rt::String text = v.isNullish() ? rt::String() : rt::toString(v);
    if (text.isEmpty()) {
        usable = false;
        return 0;
    }
    return rt::toInt32(v);
}

// Picks the matching pieces in the working copy's order. The result is an empty map, not null,
// when there is no working copy.
rt::Ref<HashMap> EquipInheritTab::getEquipDataByCondition(std::int32_t level, const rt::String& place) const {
    auto out = rt::make<HashMap>();
    if (!_tempData || !_tempData->arr()) return out;
    for (const rt::Value& v : _tempData->arr()->items()) {
        auto e = v.as<EquipmentRoleSimpleVO>();
        if (!e) continue;
        // Level 20 keeps required levels 20 to 29: 29 passes, and 30 is above 20 + 9. The
        // comparison runs in signed 64 bits, so neither the sum nor the conversion of the piece's
        // level can wrap.
        const auto required = static_cast<std::int64_t>(e->require_ship_level);
        if (level != -1 && (required < level || required > static_cast<std::int64_t>(level) + 9)) continue;
        if (place != u"0" && place != e->place) continue;
        out->add(v);
    }
    return out;
}

// Rebuilds _filtered from the two boxes. The page count and the grid still show the former result
// afterwards, so setPageNum and showPage have to follow.
void EquipInheritTab::filter(bool fallback) {
    bool usable = true;
    const std::int32_t level = comboValue(*levelSearch, usable);
    const std::int32_t i = typeSearch->selectedIndex();
    const rt::Value kind = i >= 0 && typeSearch->length() > 0 ? typeSearch->getItemDataAt(i) : rt::Value(rt::null);
    rt::String place = kind.isNullish() ? rt::String() : rt::toString(kind);
    if (place.isEmpty()) usable = false;
    // Without usable filters (the boxes empty) the first level band of every kind.
    if (fallback && !usable) {
        _filtered = getEquipDataByCondition(0, u"0");
        return;
    }
    // One unusable box lifts both filters, not just its own: -1 and 0 together give the whole
    // working copy.
    _filtered = getEquipDataByCondition(usable ? level : -1, usable ? place : rt::String(u"0"));
}

void EquipInheritTab::setPageNum() {
    const std::int32_t n = _filtered ? _filtered->length() : 0;
    // Rounds up. If equipEachNum were 12, 25 pieces would give (25 + 11) / 12 = 3 pages and 24
    // pieces 35 / 12 = 2. An empty result still counts as one page, so page 1 exists.
    const std::int32_t pages = (n + equipEachNum - 1) / equipEachNum;
    _page->setPageNum(pages == 0 ? 1 : pages);
}

void EquipInheritTab::showPage() {
    // A cell of the page being replaced may be under way.
    if (_currentItem && inList(*_currentItem)) endDrag();
    // Glides, cell listeners and stored start positions belong to the cells about to be replaced,
    // so they go before the new data comes in. Callers run initItemEvent afterwards for the new
    // cells.
    utils::slotPair::stopGlides(*this, *_list, {});
    _itemListeners.clear();
    _initpositionObj.clear();
    _list->setData(utils::PagesUtil::getCurrentPageData(_filtered ? _filtered : rt::make<HashMap>(), equipEachNum,
                                                        _page->currentPage()));
}

void EquipInheritTab::onEquipmentsChange(const rt::Ref<HashMap>& value) {
    if (!value || value->length() == 0) {
        // The grid shows what the model holds: no equipment, no working copy either.
        endDrag();
        _itemListeners.clear();
        _initpositionObj.clear();
        _tempData = nullptr;
        _filtered = nullptr;
        _list->setData(nullptr);
        return;
    }
    // The clone lets pieces move between grid and slots without changing the model's own list. It
    // holds the complete list, so pieces lying in slots are in it again until setInheritShips
    // takes them out.
    _tempData = rt::as<HashMap>(value->clone());
    filter(true);
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    setPageNum();
    // A refresh keeps the player's page if it still exists: on page 3 with 2 pages left, it moves
    // to 2. The count has to be set first for this test to mean anything.
    if (_page->currentPage() > _page->pageNum()) _page->setCurrentPage(_page->pageNum());
    showPage();
    if (_list->numChildren() == 0) return;
    rt::Ref<EquipmentRoleSimpleVO> chosen;
    // The former selection is searched by id, as its object may have been replaced, and on the
    // shown page alone. If it is not there, the first cell's piece is selected.
    if (_selectEquip)
        for (int i = 0; i < _list->numChildren() && !chosen; ++i)
            if (auto e = equipOf(rt::as<EquipmentItem>(_list->getChildAt(i)).get()); samePiece(e, _selectEquip)) chosen = e;
    if (!chosen) chosen = equipOf(rt::as<EquipmentItem>(_list->getChildAt(0)).get());
    // Set through the model and not directly in _selectEquip, so that the binding runs
    // onSelectedEquipmentsChange, which stores the piece and sorts its effects.
    _main->selectedEquipments(chosen);
    initItemEvent();
}

void EquipInheritTab::onSelectedEquipmentsChange(const rt::Ref<EquipmentRoleSimpleVO>& value) {
    _selectEquip = value;
    if (!value || !value->effects) return;
    auto& items = value->effects->items();
    // Sorts the piece's own array in place, so whoever shares the array sees the new order. The
    // stable sort leaves effects of equal rank as they came, and an entry of another type ranks as
    // 0.
    std::stable_sort(items.begin(), items.end(), [](const rt::Value& a, const rt::Value& b) {
        auto ea = a.as<EquipmentEffectVO>(), eb = b.as<EquipmentEffectVO>();
        return (ea ? ea->sort_effect() : 0) < (eb ? eb->sort_effect() : 0);
    });
}

// Brings the grid in line after the working copy has changed, so the change has to be made first.
// It stays on the current page where that still exists, while changeHandler returns to page 1.
void EquipInheritTab::initListData() {
    filter();
    setPageNum();
    if (_page->currentPage() == 0) _page->setCurrentPage(1);
    if (_page->currentPage() > _page->pageNum()) _page->setCurrentPage(_page->pageNum());
    showPage();
    initItemEvent();
}

void EquipInheritTab::changeHandler(rt::Event&) {
    // A selection in the model is cleared there and reaches _selectEquip through the binding. With
    // none in the model there is nothing to change, so the field is emptied directly.
    if (_main->selectedEquipments())
        _main->selectedEquipments(nullptr);
    else
        _selectEquip = nullptr;
    filter();
    // The old page number has no meaning under a new filter.
    _page->setCurrentPage(1);
    setPageNum();
    showPage();
    initItemEvent();
}

void EquipInheritTab::pageChange(events::core::PageEvent& e) {
    // The filter result is unchanged by a page flip, so _filtered and the page count are left
    // alone and just the cells are replaced.
    _page->setCurrentPage(e.currentPage);
    showPage();
    if (_list->numChildren() > 0) {
        // The flag is up while code picks the first cell, so that this does not pass for the
        // player's own pick; it has to come down again for real ones.
        _list->noEvent = true;
        _list->setSelectedIndex(0);
        _list->noEvent = false;
    }
    initItemEvent();
}

// Searches the working copy and not _filtered, so the boxes cannot hide a piece that
// setInheritShips is looking for. Null when the id is not there.
rt::Ref<EquipmentRoleSimpleVO> EquipInheritTab::getEquipByKey(const rt::String& id) const {
    if (!_tempData || !_tempData->arr()) return nullptr;
    for (const rt::Value& v : _tempData->arr()->items())
        if (auto e = v.as<EquipmentRoleSimpleVO>(); e && e->role_item_id == id) return e;
    return nullptr;
}

// Removes the first match and returns at once, since the splice shifts the entries the loop is
// walking. _filtered and the grid keep the piece until initListData runs; an unknown id changes
// nothing.
void EquipInheritTab::removeByKey(const rt::String& id) {
    if (!_tempData || !_tempData->arr()) return;
    const auto& items = _tempData->arr()->items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto e = items[i].as<EquipmentRoleSimpleVO>(); e && e->role_item_id == id) {
            _tempData->arr()->splice(static_cast<double>(i), 1);
            return;
        }
}

void EquipInheritTab::cancelHandler(rt::MouseEvent&) {
    common::Common::ui()->closeAllWindow();
}

// ---- the slots ----

void EquipInheritTab::setInheritShip(const rt::Ref<EquipmentRoleSimpleVO>& equip, const rt::String& category) {
    // Fills one slot with cell, copy and card, replacing what it held. The working copy is not
    // touched: the caller has to take the piece out with removeByKey and refresh the grid, or it
    // would show in both places.
    if (!equip) return;
    removeSlotCell(category);
    const bool parent = category == PARENT_EQUIP;
    auto item = rt::make<EquipmentItem>();
    item->setData(rt::Value(equip));
    item->setName(category);
    if (const auto& area = slotArea(parent)) {
        item->setX(area->x() + _slots.dx);
        item->setY(area->y() + _slots.dy);
    }
    // The slot keeps its own copy; the effect lists stay the piece's own.
    auto copy = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(equip)).as<EquipmentRoleSimpleVO>();
    if (!copy) return;
    // These assignments share the arrays between piece and copy, so a sort made through one of
    // them shows in the other.
    copy->effects = equip->effects;
    copy->baseEffects = equip->baseEffects;
    (parent ? _selectParentEquip : _selectChildEquip) = copy;
    auto& card = parent ? _parentInheritObj : _childInheritObj;
    card->setData(rt::Value(copy));
    setHtml(card->levelText, decimal(equip->level));
    // The child's effects are not written here; its card takes them from the preview once the
    // options arrive.
    if (parent) setHtml(card->effectsText, getEffectString(equip->effects, 2));
    setShown(card, true);
    setShown(parent ? parentTextField : childTextField, false);
    addChild(item);
    listenToItem(*item, false);
}

// Empties value, cell and card and brings the hint text back. The piece is dropped, not returned
// to the working copy; leftSlots calls returnToList beforehand for that.
void EquipInheritTab::emptySlot(const rt::String& category) {
    const bool parent = category == PARENT_EQUIP;
    (parent ? _selectParentEquip : _selectChildEquip) = nullptr;
    removeSlotCell(category);
    setShown(parent ? _parentInheritObj : _childInheritObj, false);
    setShown(parent ? parentTextField : childTextField, true);
}

// Puts the slots back on current data after the equipment list was renewed: a piece still listed
// is placed anew with its present level and taken out of the grid, and one no longer listed
// empties its slot.
void EquipInheritTab::setInheritShips() {
    // The options were worked out for the pieces as they were before, so they go first.
    clearInheritRadioList();
    bool placed = false;
    for (const char16_t* category : {PARENT_EQUIP, CHILD_EQUIP}) {
        const auto slot = category == PARENT_EQUIP ? _selectParentEquip : _selectChildEquip;
        if (!slot) continue;
        if (auto now = getEquipByKey(slot->role_item_id)) {
            setInheritShip(now, category);
            removeByKey(now->role_item_id);
            placed = true;
        } else {
            emptySlot(category);
        }
    }
    // One refresh after the loop covers both slots. Without a placed piece the working copy is
    // unchanged and the grid can stay.
    if (placed) initListData();
    for (const auto& spark : {sparkBoxParent, sparkBoxChild}) playSpark(spark);
}

// ---- options, cards, inheritance ----

rt::String EquipInheritTab::getEffectString(const rt::Ref<rt::Array>& effects, std::uint32_t type) {
    if (!effects) return u"";
    auto& items = effects->items();
    // The order is changed in the caller's array itself, not in a copy.
    std::stable_sort(items.begin(), items.end(), [](const rt::Value& a, const rt::Value& b) {
        auto ea = a.as<EquipmentEffectVO>(), eb = b.as<EquipmentEffectVO>();
        return (ea ? ea->sort_effect() : 0) < (eb ? eb->sort_effect() : 0);
    });
    rt::String out;
    for (const rt::Value& v : items) {
        auto e = v.as<EquipmentEffectVO>();
        if (!e) continue;
        const char16_t* name = effectName(e->effect);
        out += (name ? lang(name) : e->effect) + u" + " + decimal(e->add);
        // An attack effect with add 50 gives the text of 710042 followed by + 50; unless type is
        // 1, the text 710095 with next_add filled in comes after it.
        if (type != 1) out += utils::StringUtil::substitute(lang(u"710095"), decimal(e->next_add));
        out += u"\n";
    }
    return out;
}

void EquipInheritTab::setRadioList(const rt::Ref<HashMap>& value) {
    // The choice and the group are renewed before the list is filled, because the cells join the
    // group and claim the choice during their setData. Done later, the new radios would sit in the
    // old group and match against an old option.
    selectInheritRadio() = nullptr;
    group() = rt::make<components::RadioButtonGroup>();
    if (!value || value->length() == 0) {
        // No option: nothing to choose; the cards and the inherit button stay as they are.
        _inheritRadioList->setData(nullptr);
        return;
    }
    _inheritRadioList->setData(value);
    // Settles the choice on the first cell's option, whichever cell claimed it while the list was
    // being filled.
    if (auto first = rt::as<components::velmarComponents::abstract::ItemRendererBase>(_inheritRadioList->getChildAt(0)))
        selectInheritRadio() = first->data().as<EnhanceSimpleVO>();
    _inheritRadioList->noEvent = true;
    _inheritRadioList->setSelectedIndex(0);
    _inheritRadioList->noEvent = false;
    // The child's card depends on the chosen option, so both cards are written after the choice is
    // settled.
    setLevelTextByCategory(PARENT_EQUIP);
    setLevelTextByCategory(CHILD_EQUIP);
    setShown(inheritBtn, true);
    setShown(inheritArrow, true);
    setShown(inheritArrowRight, false);
    setShown(afterinfoText, false);
    if (const auto& option = selectInheritRadio()) {
        const auto& preview =
            option->enhance_id == COIN_OPTION ? _main->coinsInheritEquipment
            : option->enhance_id == GOLD_OPTION ? _main->goldsInheritEquipment
                                                : rt::Ref<EquipmentRoleSimpleVO>();
        // This runs without looking at the slots, so the previewed effects appear even when
        // setLevelTextByCategory returned early for want of a piece.
        if (preview && _childInheritObj->effectsText) {
            _childInheritObj->effectsText->setHtmlText(getEffectString(preview->effects, 2));
            _childInheritObj->effectsText->setColor(PREVIEW_COLOR);
        }
    }
    clearWarnings();
}

// Writes one card's level and effects. The parent's show its present state; the child's show what
// the chosen option would give and need an option and both slots filled.
void EquipInheritTab::setLevelTextByCategory(const rt::String& category) {
    const auto& p = _selectParentEquip;
    if (category == PARENT_EQUIP) {
        if (!p) return;
        setHtml(_parentInheritObj->levelText, decimal(p->level));
        setHtml(_parentInheritObj->effectsText, getEffectString(p->effects, 2));
        return;
    }
    const auto& option = selectInheritRadio();
    const auto& c = _selectChildEquip;
    if (!option || !p || !c) return;
    rt::Ref<EquipmentRoleSimpleVO> preview;
    std::uint32_t level = 0;
    // Coins take the preview's level as it is, which may lie below the child's own; gold keeps at
    // least the child's. With a child at 20 and both previews at 18, coins show 18 and gold shows
    // 20.
    if (option->enhance_id == COIN_OPTION) {
        preview = _main->coinsInheritEquipment;
        if (preview) level = preview->level;
    } else if (option->enhance_id == GOLD_OPTION) {
        preview = _main->goldsInheritEquipment;
        if (preview) level = std::max(preview->level, c->level);
    }
    // Without the option's previewed piece the card stays as it is.
    if (!preview) return;
    auto& card = *_childInheritObj;
    // A child at 20 with a result of 35 reads 20 → 35, the second number in the new-level colour.
    setHtml(card.levelText, decimal(c->level) + u" → " + ItemBasicVO::getColor(decimal(level), NEW_LEVEL_COLOR));
    const rt::String effects = getEffectString(preview->effects, 2);
    if (card.effectsText) {
        card.effectsText->setHtmlText(effects);
        card.effectsText->setColor(PREVIEW_COLOR);
    }
    setHtml(afterinfoText, effects);
    // Compares the level after the gold rule above, so the down arrow can come up with the coin
    // option alone.
    if (level < c->level) {
        setShown(card.downArrow, true);
        setShown(card.upArrow, false);
    } else if (level > c->level) {
        setShown(card.upArrow, true);
        setShown(card.downArrow, false);
    } else {
        setShown(card.upArrow, false);
        setShown(card.downArrow, false);
        setHtml(card.inheritLevelText, u"");
    }
    // Kept for the confirmation text of inheritBtnClickHandler, which does not work it out again.
    // The early returns above leave the former value in place.
    _childLevel = level;
}

// Takes away what the options brought and nothing else: the slots, their cards and _childLevel
// stay. The radio group stays as well, until setRadioList makes the next one.
void EquipInheritTab::clearInheritRadioList() {
    setShown(inheritArrow, false);
    setShown(inheritArrowRight, false);
    setHtml(afterinfoText, u"");
    _inheritRadioList->setData(nullptr);
    selectInheritRadio() = nullptr;
    setShown(inheritBtn, false);
    clearWarnings();
}

void EquipInheritTab::inheritBtnClickHandler(rt::MouseEvent&) {
    const auto& p = _selectParentEquip;
    const auto& c = _selectChildEquip;
    // The first failed test gives its message and warning and ends the click. Missing pieces come
    // first, as the later tests read both.
    if (!p) {
        message(lang(u"710102"));
        return setWarningTextByCategory(lang(u"710118"), PARENT_EQUIP);
    }
    if (!c) {
        message(lang(u"710103"));
        return setWarningTextByCategory(lang(u"710119"), CHILD_EQUIP);
    }
    // A reference of its own keeps the option alive through showPrice, even if the shared choice
    // is changed meanwhile.
    const auto option = selectInheritRadio();
    if (!option) return;
    // A drop has tested the pair already, but setParentEquip and setInheritShips fill slots
    // without these tests, so they are made again before a price is shown.
    if (c->place != p->place) {
        message(lang(u"710100"));
        return setWarningTextByCategory(lang(u"710116"), PARENT_EQUIP);
    }
    if (c->rare < p->rare) {
        message(lang(u"710104"));
        return setWarningTextByCategory(lang(u"710120"), PARENT_EQUIP);
    }
    if (c->level >= p->level) {
        message(lang(u"710101"));
        return setWarningTextByCategory(lang(u"710117"), CHILD_EQUIP);
    }
    const rt::String text = ItemBasicVO::getColor(lang(u"710115"), u"ff1e00") + u"\n" +
                            utils::StringUtil::substitute(lang(u"710107"), ItemBasicVO::getColor(decimal(_childLevel), NEW_LEVEL_COLOR)) +
                            u"\n" + lang(u"710105");
    // Nothing is sent at this point; closeHandler is handed over to do that once the price panel
    // is done.
    showPrice(text, *option, &T::closeHandler);
}

void EquipInheritTab::closeHandler() {
    const auto& p = _selectParentEquip;
    const auto& c = _selectChildEquip;
    const auto& option = selectInheritRadio();
    // The slots or the options may have changed while the price panel was open.
    if (!p || !c || !option) return;
    // The last argument is false for the coin option and true for any other, so gold sends true.
    send(rt::make<events::item::item::ItemsInheritEvent>(p->role_item_id, c->role_item_id, option->enhance_id != COIN_OPTION));
}

// ---- dragging, clicking, tips ----

const rt::Ref<rt::DisplayObject>& EquipInheritTab::slotArea(bool parent) const {
    return parent ? parentEquipItem : childEquipItem;
}

const rt::Ref<EquipmentRoleSimpleVO>& EquipInheritTab::slotValue(bool parent) const {
    return parent ? _selectParentEquip : _selectChildEquip;
}

rt::Ref<EquipmentRoleSimpleVO> EquipInheritTab::valueOf(const EquipmentItem* item) const { return equipOf(item); }

bool EquipInheritTab::same(const rt::Ref<EquipmentRoleSimpleVO>& a, const rt::Ref<EquipmentRoleSimpleVO>& b) const {
    return samePiece(a, b);
}

// Pointer over has opened the tip of this cell; it is closed before the press can turn into a
// drag.
void EquipInheritTab::beforePress(EquipmentItem&) { closeItemTip(); }

std::pair<bool, bool> EquipInheritTab::glowsFor(const EquipmentItem& item, const EquipmentRoleSimpleVO& dragged) const {
    // The cell is recognised by its address and not by its piece, so a grid cell is not mistaken
    // for a slot's cell. The shared glow rule then gets the origin, both slots' pieces and
    // validPair.
    const bool fromParent = &item == slotItem(PARENT_EQUIP).get();
    return utils::slotPair::glows(inList(item), _selectParentEquip.get(), _selectChildEquip.get(), dragged, fromParent,
                                  !fromParent && &item == slotItem(CHILD_EQUIP).get(), validPair);
}

void EquipInheritTab::leftSlots(bool fromParent, bool fromChild) {
    if (!fromParent && !fromChild) return;
    // A slot's piece dropped off the slots, or onto the other slot, goes back to the grid's end.
    returnToList(fromParent);
    // The slot is emptied after its piece has gone back, and the grid is refreshed after both. The
    // options go too, since they were made for a pair that no longer exists.
    emptySlot(fromParent ? PARENT_EQUIP : CHILD_EQUIP);
    initListData();
    clearInheritRadioList();
}

void EquipInheritTab::checkMouseUpHandler(const rt::Ref<EquipmentItem>& item, const rt::String& category) {
    // Held by a reference of its own: on a swap, initListData refills the cells before
    // setInheritShip uses the piece.
    const auto equip = equipOf(item.get());
    if (!equip) return;
    const auto& p = _selectParentEquip;
    const auto& c = _selectChildEquip;
    if (p && c) {
        if (c->place != p->place) return refuse(item, u"710100", u"710116", PARENT_EQUIP);
        if (c->rare < p->rare) return refuse(item, u"710104", u"710120", PARENT_EQUIP);
    }
    const bool parent = category == PARENT_EQUIP;
    const auto own = parent ? _selectParentEquip : _selectChildEquip;
    if (!inList(*item)) {
        // A slot's piece back on its own slot.
        if (samePiece(own, equip)) {
            // A glide still running would go on moving the cell away from the position set next.
            rt::tween::TweenLite::killTweensOf(item);
            if (const auto& area = slotArea(parent)) {
                item->setX(area->x() + _slots.dx);
                item->setY(area->y() + _slots.dy);
            }
        }
        return;
    }
    if (const auto other = getReverseShip(category)) {
        // pp and cc are the pair as it would be after the drop, the dragged piece taking the role
        // of the slot it lands on. With a parent at level 40, a level 30 piece may go into the
        // child slot, while a level 40 piece is refused.
        const auto& pp = parent ? equip : other;
        const auto& cc = parent ? other : equip;
        if (cc->level >= pp->level) return refuse(item, u"710101", u"710117", category, !own);
        if (cc->place != pp->place) return refuse(item, u"710100", u"710116", PARENT_EQUIP);
        if (cc->rare < pp->rare) return refuse(item, u"710104", u"710120", PARENT_EQUIP);
    }
    stopClick(*item);
    if (!own) {
        setInheritShip(equip, category);
        removeByKey(equip->role_item_id);
        initListData();
    } else {
        // On a swap the new piece leaves the working copy and the displaced one joins it before
        // the refresh, so a single initListData shows both changes.
        removeByKey(equip->role_item_id);
        if (!_tempData) _tempData = rt::make<HashMap>();
        // What returns is the slot's copy, not the object first dragged in; it carries the same
        // role_item_id, so searches by id still find it.
        _tempData->add(rt::Value(own));
        initListData();
        setInheritShip(equip, category);
    }
    // A preview needs both ids, so a single filled slot requests nothing.
    if (_selectParentEquip && _selectChildEquip)
        send(rt::make<events::item::item::ItemsGetInheritPreviewEvent>(_selectParentEquip->role_item_id,
                                                                       _selectChildEquip->role_item_id));
}

rt::Ref<EquipmentRoleSimpleVO> EquipInheritTab::getReverseShip(const rt::String& category) const {
    return category == PARENT_EQUIP ? _selectChildEquip : _selectParentEquip;
}

rt::String EquipInheritTab::getReverseCategory(const rt::String& category) {
    return category == PARENT_EQUIP ? CHILD_EQUIP : PARENT_EQUIP;
}

bool EquipInheritTab::select(const EquipmentItem& item) {
    const auto equip = equipOf(&item);
    // Compared before the new piece is stored; afterwards the answer would be yes for any piece.
    // It tells a repeated click on the same piece from a first one.
    const bool again = samePiece(_main->selectedEquipments(), equip);
    _main->selectedEquipments(equip);
    return again;
}

void EquipInheritTab::showOptions(const EquipmentItem&, bool) { options().initDisplayOptionTipPanel(false); }

void EquipInheritTab::mousOverHandler(rt::MouseEvent& e) {
    // The current target is the cell that carries the listener, even when the pointer is over one
    // of its children. A cell without a piece opens no tip.
    if (auto equip = equipOf(e.currentTargetAs<EquipmentItem>())) gameUI::ItemTipPanel::getInstance()->setData(equip);
}

void EquipInheritTab::mousOutHandler(rt::MouseEvent&) { closeItemTip(); }

}  // namespace game::module::item
