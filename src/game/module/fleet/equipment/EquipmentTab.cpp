/*
 * Shows the selected ship's worn equipment beside a filtered, paged list of spares, and turns
 * gestures on either into requests. Model changes arrive through bindings: a new selection runs
 * selectChange and new spares run setEquipmentsList, while the drop-downs and the pager rebuild
 * the page from the stored _equipData. After a page is drawn, initEquipEvent must run to wire its
 * cells and record their home positions. Dragging a spare and dragging a worn item share _drag,
 * _dragListeners and the saved place filters, so one drag has to end before another begins. The
 * handlers send requests and leave the ship's and spares' data alone.
 */
#include "game/module/fleet/equipment/EquipmentTab.h"

#include <algorithm>

#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/MyComboBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/equipment/AutoPutOnBestEquipmentEvent.h"
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/events/fleet/equipment/PutOnEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffAllEquipmentEvent.h"
#include "game/events/fleet/equipment/TakeOffEquipmentEvent.h"
#include "game/effects/ASStyle.h"
#include "game/model/MainModelLocator.h"
#include "game/module/item/EquipmentItem.h"
#include "game/module/fleet/equipment/EquipmentPlace.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::fleet::equipment {

using components::velmarComponents::List;
using components::velmarComponents::events::ItemRendererEvent;
using components::velmarComponents::events::ListEvent;
using vo::fleet::EquipmentRoleSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {

// existing() may give null, in which case there is no tip to close.
void closeItemTip() {
    if (auto tip = gameUI::ItemTipPanel::existing()) tip->removeEvent();
}
// Each pair is a language key for the label and the text comboValue later reads back. Entry 0 ends
// up selected, and both drop-downs list their "no filter" entry first.
void fill(components::MyComboBox& box, std::initializer_list<std::pair<const char16_t*, const char16_t*>> entries) {
    for (const auto& [label, data] : entries) box.addItem(common::lang(label), rt::Value(rt::String(data)));
    box.setSelectedIndex(0);
}

// Gives empty text when the selected entry holds no string; setEquipmentsList takes that as no
// filter.
rt::String comboValue(const rt::Ref<components::MyComboBox>& box) {
    const rt::Value v = box->getItemDataAt(box->selectedIndex());
    return v.isString() ? v.asString() : rt::String::empty();
}

}  // namespace

RT_DEFINE_CLASS(EquipmentTab, "game.module.fleet.equipment.EquipmentTab") {
    c.var(u"takeOffBtn", &EquipmentTab::takeOffBtn).var(u"takeBestBtn", &EquipmentTab::takeBestBtn);
}

EquipmentTab::EquipmentTab() {
    setName(u"equipmentTab");
    buildShipParts(u"equipment");
    poop = _layout.place(rt::make<EquipmentPlace>(), u"poopPlace", *this, u"POOP");
    head = _layout.place(rt::make<EquipmentPlace>(), u"headPlace", *this, u"HEAD");
    armor = _layout.place(rt::make<EquipmentPlace>(), u"armorPlace", *this, u"ARMOR");
    weapon = _layout.place(rt::make<EquipmentPlace>(), u"weaponPlace", *this, u"WEAPON");
    magicTipPanel = rt::make<gameUI::MagicTipPanel>();
    magicTipPanel->setName(u"magicTipPanel");
    addChild(magicTipPanel);
    magicTipPanel->setVisible(false);
    levelCombo = _layout.place(rt::make<components::MyComboBox>(), u"levelCombo", *this, u"levelCombo");
    equipTypeCombo = _layout.place(rt::make<components::MyComboBox>(), u"equipTypeCombo", *this, u"equipTypeCombo");
    fill(*levelCombo, {{u"710029", u"-1"}, {u"710050", u"0"}, {u"710051", u"10"}, {u"710052", u"20"},
                       {u"710053", u"30"}, {u"710054", u"40"}, {u"710055", u"50"}, {u"710056", u"60"}});
    fill(*equipTypeCombo, {{u"710028", u"0"}, {u"710057", u"WEAPON"}, {u"710058", u"ARMOR"},
                           {u"710059", u"HEAD"}, {u"710060", u"POOP"}});
    // Connected after fill, so a CHANGE caused by the first selection cannot reach changeHandler,
    // which needs the spare list and pager created further down.
    _comboListeners.on(*levelCombo, rt::Event::CHANGE, this, &EquipmentTab::changeHandler);
    _comboListeners.on(*equipTypeCombo, rt::Event::CHANGE, this, &EquipmentTab::changeHandler);
    _list = _layout.place(rt::make<List>(3, 2, &shipyard::ShipItem::staticClassInfo(), 0, 0), u"shipList", *this);
    // Four by three makes the twelve cells that equipEachNum counts; change the two together, or
    // pages and cells no longer match.
    _equipmentList =
        _layout.place(rt::make<List>(4, 3, &EquipmentItem::staticClassInfo(), 4, 4), u"equipmentList", *this);
    _shipPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this);
    _equipmentPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"equipmentPage", *this);
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this);

    // The base class binds the ships and the selection; the tab adds the spares, and a value that
    // is no HashMap arrives in setEquipmentsList as null.
    bindShips(_main, u"equipments", [this](const rt::Value& v) { setEquipmentsList(v.as<utils::HashMap>()); });
    utils::ToolTipUtil::getInstance(skillIcon)->setToolTip(common::lang(u"1400319"));
    common::AppManager::getInstance()->hideBackBtnInShipEquipmentTab(cancelBtn);
}

// ---- lifecycle ----

void EquipmentTab::startup() {
    GameSprite::startup();
    // The bindings stand before the request goes out, so spares that arrive in answer find
    // setEquipmentsList connected.
    bindAll();
    send(rt::make<events::fleet::equipment::EquipmentsEvent>());
    listenToShips(_listeners);
    // Without a stage this one listener is left out and the rest of the visit works as usual.
    if (auto stage = common::Common::ui()->stage())
        _listeners.on(*stage, rt::MouseEvent::CLICK, this, &EquipmentTab::removeChatUserOptionHandler);
    for (const auto& p : {poop, head, armor, weapon}) {
        _listeners.on(*p, ItemRendererEvent::ITEMRENDERER_ROLL_OVER, this, &EquipmentTab::placeMouseOver);
        _listeners.on(*p, ItemRendererEvent::ITEMRENDERER_ROLL_OUT, this, &EquipmentTab::placeMouseOut);
        _listeners.on(*p, rt::MouseEvent::MOUSE_DOWN, this, &EquipmentTab::equipmentPlaceDown);
    }
    _listeners.on(*_equipmentPage, events::core::PageEvent::FLIP, this, &EquipmentTab::equipPageChange);
    _listeners.on(*takeOffBtn, rt::MouseEvent::CLICK, this, &EquipmentTab::takeOffAllHandler);
    _listeners.on(*takeBestBtn, rt::MouseEvent::CLICK, this, &EquipmentTab::takeBestHandler);
}

// Takes down what startup and the visit built, so that the next startup begins with no selection,
// no filters and no listeners. The order matters: the drag ends while its copy and places still
// exist, and the bindings go before the model is changed.
void EquipmentTab::reset() {
    GameSprite::reset();
    // Must come before clearPlaces: ending the drag of a worn item can put its saved grey filter
    // back, and clearing the place then removes it.
    endDrag();
    clearShip();
    clearPlaces();
    unbindAll();
    closeItemTip();
    magicTipPanel->removeEvent();
    // Already unbound here, so dropping the model's selection does not come back through
    // selectChange.
    _main->selectShip(nullptr);
    _selectShip = nullptr;
    _list->setData(nullptr);
    _equipmentList->setData(nullptr);
    _cellListeners.clear();
    _dragArry.clear();
    setList(nullptr);
    levelCombo->setSelectedIndex(0);
    equipTypeCombo->setSelectedIndex(0);
    options().removeEvent();
    closeShipTip();
    _listeners.clear();
    closeItemTip();
}

// ---- the ships ----

void EquipmentTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    if (target && rt::as<shipyard::ShipItem>(target->parent())) return;
    options().removeEvent();
}

// ---- the selected ship ----

void EquipmentTab::clearPlaces() {
    for (const auto& p : {weapon, armor, head, poop}) p->clear();
}

// Maps an item's place to its component; an unknown place gives null, which callers must test.
rt::Ref<EquipmentPlace> EquipmentTab::placeOf(const rt::String& place) const {
    if (place == u"WEAPON") return weapon;
    if (place == u"ARMOR") return armor;
    if (place == u"HEAD") return head;
    if (place == u"POOP") return poop;
    return nullptr;
}

// Runs when the selected ship changes. The places are emptied first because
// EquipmentPlace::setData only adds to what is shown; a null ship stops there and leaves them
// empty.
void EquipmentTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    clearShip();
    clearPlaces();
    if (!value) return;
    // Take-off-all needs something worn and put-on-best needs at least one spare, whether or not
    // the filters let it through.
    showPart(takeOffBtn, value->equipments && value->equipments->length() > 0);
    showPart(takeBestBtn, _equipData && _equipData->length() > 0);
    _selectShip = value;
    if (value->equipments) {
        for (int i = 0; i < value->equipments->length(); ++i) {
            auto item = value->equipments->getValueByIndex(i).as<EquipmentRoleSimpleVO>();
            if (!item) continue;
            // An item whose place is none of the four is passed over without a message.
            if (auto p = placeOf(item->place)) p->setData(item);
        }
    }
    showShip(value);
    guide::GuideFleetManager::getInstance()->guideFleet();
}

// ---- the spare items ----

rt::Ref<utils::HashMap> EquipmentTab::getEquipDataByCondition(std::int32_t rare, std::int32_t level,
                                                              const rt::String& place) const {
    // The result is a new map, empty rather than null when there are no spares, so callers can ask
    // its length at once and _equipData keeps its own order.
    auto out = rt::make<utils::HashMap>();
    if (!_equipData) return out;
    for (int i = 0; i < _equipData->length(); ++i) {
        const rt::Value v = _equipData->getValueByIndex(i);
        auto item = v.as<EquipmentRoleSimpleVO>();
        if (!item) continue;
        const auto need = static_cast<std::int64_t>(item->require_ship_level);
        // Both ends of the ten-level band count: level 20 keeps required levels 20 and 29 and
        // drops 19 and 30. The value -1 switches the test off.
        if (level != -1 && (need < level || need > level + 9)) continue;
        if (rare != 0 && static_cast<std::int64_t>(item->rare) != rare) continue;
        if (place != u"0" && item->place != place) continue;
        out->add(v);
    }
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    // The earlier names weigh more and each needs its own flag, so the two arrays must stay
    // equally long. Text order puts item_id "9" ahead of "10".
    for (const char16_t* n : {u"can_equip_sort", u"rare", u"item_id"}) {
        names->push(rt::Value(rt::String(n)));
        flags->push(rt::Value(double(rt::Array::DESCENDING)));
    }
    out->sortOn(rt::Value(names), rt::Value(flags));
    return out;
}

// The drop-down's text becomes a number here, "20" turning into 20. Rarity has no drop-down, so 0
// is passed and that test never rejects an item.
rt::Ref<utils::HashMap> EquipmentTab::filtered() const {
    return getEquipDataByCondition(0, rt::toInt32(rt::toNumber(comboValue(levelCombo))), comboValue(equipTypeCombo));
}

// Stores the new spares and redraws the current page through the filters. With nothing to show it
// drops the cells' listeners and the drag list and hides the put-on-best button.
void EquipmentTab::setEquipmentsList(const rt::Ref<utils::HashMap>& value) {
    _equipData = value;
    if (!value || value->length() == 0) {
        _equipmentList->setData(nullptr);
        _cellListeners.clear();
        _dragArry.clear();
        showPart(takeBestBtn, false);
        return;
    }
    const rt::String level = comboValue(levelCombo), place = comboValue(equipTypeCombo);
    // If either drop-down yields no text, both filters are switched off together.
    const bool none = level.isEmpty() || place.isEmpty();
    auto map = getEquipDataByCondition(0, none ? -1 : rt::toInt32(rt::toNumber(level)), none ? rt::String(u"0") : place);
    // Only a pager not yet on a page is moved to the first one; otherwise the player stays on the
    // same page when a reply brings new spares.
    if (_equipmentPage->currentPage() == 0) _equipmentPage->setCurrentPage(1);
    const std::int32_t n = pages(map->length(), equipEachNum);
    // Filters that match nothing still leave the pager with one page, an empty one.
    _equipmentPage->setPageNum(n > 0 ? n : 1);
    _equipmentList->setData(utils::PagesUtil::getCurrentPageData(map, equipEachNum, _equipmentPage->currentPage()));
    initEquipEvent();
    showPart(takeBestBtn, true);
    guide::GuideFleetManager::getInstance()->guideFleet();
}

void EquipmentTab::changeHandler(rt::Event&) {
    auto map = filtered();
    // A new filter can leave fewer pages than before, so the view returns to the first instead of
    // keeping a number that may no longer exist.
    _equipmentPage->setCurrentPage(1);
    const std::int32_t n = pages(map->length(), equipEachNum);
    _equipmentPage->setPageNum(n > 0 ? n : 1);
    _equipmentList->setData(utils::PagesUtil::getCurrentPageData(map, equipEachNum, 1));
    initEquipEvent();
}

void EquipmentTab::equipPageChange(events::core::PageEvent& e) {
    _equipmentPage->setCurrentPage(e.currentPage);
    // The filtered map is not kept between calls, so a flip builds it again from _equipData and
    // the drop-downs.
    _equipmentList->setData(utils::PagesUtil::getCurrentPageData(filtered(), equipEachNum, e.currentPage));
    initEquipEvent();
}

// Prepares the cells of a freshly drawn page. Entry i of _dragArry and entry i of _homes describe
// the same cell, so both are filled in step; turning double-clicks on here also lifts the block
// set by takeOnEquipmentHandler.
void EquipmentTab::initEquipEvent() {
    // A spare under way belongs to the page being replaced, so its drag ends first. The drag of a
    // worn item has no _dragCell and carries on.
    if (_dragCell) endDrag();
    _cellListeners.clear();
    _dragArry.clear();
    _homes.clear();
    for (int i = 0; i < _equipmentList->numChildren(); ++i) {
        auto cell = rt::as<EquipmentItem>(_equipmentList->getChildAt(i));
        if (!cell) continue;
        cell->clear();
        cell->setDoubleClickEnabled(true);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &EquipmentTab::mouseDown);
        _cellListeners.on(*cell, rt::MouseEvent::DOUBLE_CLICK, this, &EquipmentTab::takeOnEquipmentHandler);
        // The cleared cell reports no pointer: the tab shows the spare's tip itself.
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OVER, this, &EquipmentTab::onMouseOver);
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_OUT, this, &EquipmentTab::onMouseOut);
        _dragArry.push_back(cell);
        _homes.emplace_back(cell->x(), cell->y());
    }
}

// ---- tips ----

void EquipmentTab::onMouseOver(rt::MouseEvent& e) {
    if (_drag.cell()) return;
    auto* cell = e.currentTargetAs<EquipmentItem>();
    auto item = cell ? cell->data().as<EquipmentRoleSimpleVO>() : nullptr;
    if (!item) return;
    auto tip = gameUI::ItemTipPanel::getInstance();
    tip->setData(item);
    // If the ship already wears something in that place, the tip is given both items.
    if (auto p = placeOf(item->place); p && p->placeData) tip->setData(item, p->placeData);
}
void EquipmentTab::onMouseOut(rt::MouseEvent&) { closeItemTip(); }

void EquipmentTab::placeMouseOver(ItemRendererEvent& e) {
    if (_drag.cell()) return;
    if (auto item = e.data.as<EquipmentRoleSimpleVO>()) gameUI::ItemTipPanel::getInstance()->setData(item);
}
void EquipmentTab::placeMouseOut(ItemRendererEvent&) { closeItemTip(); }

// ---- putting on and taking off ----

void EquipmentTab::takeOnEquipmentHandler(rt::MouseEvent& e) {
    using common::lang;
    if (!_selectShip) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"710061")));
        return;
    }
    auto* cell = e.currentTargetAs<EquipmentItem>();
    auto item = cell ? cell->data().as<EquipmentRoleSimpleVO>() : nullptr;
    if (!item) return;
    if (_selectShip->level < item->require_ship_level) {
        net::ResultManager::getInstance()->addSingleData(
            rt::Value(lang(u"710062") + rt::numberToString(item->require_ship_level)));
        return;
    }
    // All cells of the page are blocked, not just this one, so a quick double-click on a neighbour
    // cannot send a second request.
    for (const auto& c : _dragArry) c->setDoubleClickEnabled(false);
    send(rt::make<events::fleet::equipment::PutOnEquipmentEvent>(_selectShip->role_ship_id, item->role_item_id));
}

// Connects the end of a drag to the given handler, replacing any earlier connection so that one
// release runs one handler. Without a stage it listens on the dragged view itself.
void EquipmentTab::listenOnStageUp(void (EquipmentTab::*handler)(rt::MouseEvent&), rt::EventDispatcher& fallback) {
    // The release is heard on the stage, so a release off the dragged view still ends its drag.
    _dragListeners.clear();
    rt::EventDispatcher* upOn = &fallback;
    if (auto stage = common::Common::ui()->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, handler);
}

// Starts dragging a spare: lifts it above its surroundings, closes open panels, hands it to _drag
// and lights the matching place. A press during another drag is ignored.
void EquipmentTab::mouseDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<EquipmentItem>();
    if (!raw || _drag.cell()) return;
    auto cell = raw->self<EquipmentItem>();
    if (_equipmentList->contains(cell.get())) {
        // The list rises within the tab and the cell within the list; both are needed for the cell
        // to pass over the places and the other cells. _dragArry holds references, so the changed
        // child order does not disturb the _homes lookup.
        setChildIndex(_equipmentList, numChildren() - 1);
        _equipmentList->setChildIndex(cell, _equipmentList->numChildren() - 1);
    }
    closeItemTip();
    closeShipTip();
    options().removeEvent();
    _dragCell = cell;
    _drag.press(cell);
    listenOnStageUp(&EquipmentTab::mouseReleased, *cell);
    clearMouseEvent(true, cell->data().as<EquipmentRoleSimpleVO>());
}

// Ends the drag of a spare. Every refusal sends the cell home: no item, no place hit, no selected
// ship, the wrong kind of place, or too low a level.
void EquipmentTab::mouseReleased(rt::MouseEvent&) {
    auto cell = _dragCell;
    if (!cell || _drag.cell() != cell) return;
    // The drag state is dropped before the outcome is decided, while the local reference keeps the
    // cell usable for the rest of the method.
    _dragListeners.clear();
    _dragCell = nullptr;
    // The release result is an index into this list, so 2 means weapon; a negative value means the
    // cell was let go over none of them.
    const std::vector<rt::Ref<rt::DisplayObject>> targets{poop, head, weapon, armor};
    const auto r = _drag.release(*this, targets);
    auto item = cell->data().as<EquipmentRoleSimpleVO>();
    // The lit place is restored ahead of the early returns, so that no outcome leaves it glowing.
    clearMouseEvent(false, item);
    auto goHome = [&] {
        for (std::size_t i = 0; i < _dragArry.size(); ++i)
            if (_dragArry[i] == cell) utils::CellDrag::returnHome(cell, _homes[i].first, _homes[i].second);
    };
    if (!item || r.target < 0) return goHome();
    const auto& place = rt::as<EquipmentPlace>(targets[static_cast<std::size_t>(r.target)]);
    if (!_selectShip) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"710061")));
        return goHome();
    }
    if (item->place != place->name()) return goHome();
    if (_selectShip->level < item->require_ship_level) {
        net::ResultManager::getInstance()->addSingleData(
            rt::Value(common::lang(u"710062") + rt::numberToString(item->require_ship_level)));
        return goHome();
    }
    // It rests on the place until the reply redraws the page.
    cell->setX(place->x() - _equipmentList->x());
    cell->setY(place->y() - _equipmentList->y());
    send(rt::make<events::fleet::equipment::PutOnEquipmentEvent>(_selectShip->role_ship_id, item->role_item_id));
}

// Starts dragging a worn item. A copy of the picture travels while the place itself stays put and
// turns grey; an empty place or a drag under way ignores the press.
void EquipmentTab::equipmentPlaceDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<EquipmentPlace>();
    if (!raw || !raw->placeData || _drag.cell()) return;
    auto place = raw->self<EquipmentPlace>();
    closeItemTip();
    auto copy = rt::make<rt::MovieClip>();
    copy->addChild(rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(place->placeData->name), 50, 50, true, false));
    copy->setX(place->x());
    copy->setY(place->y());
    copy->setName(u"tempEquip");
    addChild(copy);
    _dragCopy = copy;
    _dragPlace = place;
    auto grey = rt::make<rt::Array>();
    grey->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    place->setFilters(grey);
    _drag.press(copy);
    listenOnStageUp(&EquipmentTab::equipmentPlaceUp, *copy);
    // Called after the grey is set, so the grey is what gets saved as the place's look;
    // equipmentPlaceUp therefore has to set the rarity glow anew.
    clearMouseEvent(true, place->placeData);
}

// Ends the drag of a worn item: removes the copy, restores the place's glow and, unless the
// release hit the item's own place, drops the glow and asks to take the item off. Letting go over
// one of the other three places counts as taking it off too.
void EquipmentTab::equipmentPlaceUp(rt::MouseEvent&) {
    auto copy = _dragCopy;
    auto place = _dragPlace;
    if (!copy || _drag.cell() != copy) return;
    _dragListeners.clear();
    const std::vector<rt::Ref<rt::DisplayObject>> targets{poop, head, weapon, armor};
    const auto r = _drag.release(*this, targets);
    if (copy->parent()) removeChild(copy);
    _dragCopy = nullptr;
    _dragPlace = nullptr;
    auto item = place ? place->placeData : nullptr;
    if (!item) return;
    clearMouseEvent(false, item);
    auto own = placeOf(item->place);
    if (own)
        own->setFilterList(
            {utils::glow::rarityFilter(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(item->rare)))});
    if (r.target >= 0 && targets[static_cast<std::size_t>(r.target)]->name() == item->place) return;
    if (own) own->setFilters(nullptr);
    if (_selectShip)
        send(rt::make<events::fleet::equipment::TakeOffEquipmentEvent>(_selectShip->role_ship_id, item->role_item_id));
}

// With flag true it saves and lights the place for the item; with false it puts the saved looks
// back and ignores the item. Nothing is lit without a selected ship of sufficient level, and then
// the later restore finds nothing to do.
void EquipmentTab::clearMouseEvent(bool flag, const rt::Ref<EquipmentRoleSimpleVO>& item) {
    // _placeFilters follows this order, which differs from the target lists of the two release
    // handlers; their indexes cannot be exchanged.
    const std::array<rt::Ref<EquipmentPlace>, 4> places{weapon, poop, head, armor};
    if (!flag) {
        // Each place gets back the look it had when the drag lit one.
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (_placeFilters[i]) places[i]->setFilters(_placeFilters[i]);
            _placeFilters[i] = nullptr;
        }
        return;
    }
    if (!item || !_selectShip || _selectShip->level < item->require_ship_level) return;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (places[i] != placeOf(item->place)) continue;
        auto before = places[i]->filters();
        // A place without filters is saved as an empty array, since null in this slot means the
        // place was not lit.
        _placeFilters[i] = before ? before : rt::make<rt::Array>();
        places[i]->setFilters(glow(1));
    }
}

// Abandons either kind of drag without sending a request. It can be called with none under way,
// because each reference is tested before use and then set to null.
void EquipmentTab::endDrag() {
    _dragListeners.clear();
    _drag.cancel();
    if (_dragCopy && _dragCopy->parent()) removeChild(_dragCopy);
    if (_dragPlace) _dragPlace->setFilters(nullptr);
    if (_dragCell || _dragCopy) clearMouseEvent(false, nullptr);
    _dragCell = nullptr;
    _dragCopy = nullptr;
    _dragPlace = nullptr;
}

void EquipmentTab::takeOffAllHandler(rt::MouseEvent&) {
    if (_selectShip) send(rt::make<events::fleet::equipment::TakeOffAllEquipmentEvent>(_selectShip->role_ship_id));
}

void EquipmentTab::takeBestHandler(rt::MouseEvent&) {
    if (_selectShip) send(rt::make<events::fleet::equipment::AutoPutOnBestEquipmentEvent>(_selectShip->role_ship_id));
}

// ---- the guide ----

rt::Ref<rt::Point> EquipmentTab::getBestEquipBtn() {
    if (!takeBestBtn->visible()) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(takeBestBtn->x() + takeBestBtn->width() / 2 - 4, takeBestBtn->y())));
}

// Looks only at the ship page on show, finds the ship wearing least there and then the cell that
// displays it. The result is null when a step finds nothing or when that ship is already selected.
rt::Ref<rt::Point> EquipmentTab::getEquipmentPoint() {
    if (_list->numChildren() == 0 || !_shipData || _shipData->length() == 0) return nullptr;
    // Sorting reorders a map in place, so it is done on a clone and the page keeps its own order.
    auto page = rt::as<utils::HashMap>(
        utils::PagesUtil::getCurrentPageData(_shipData, shipEachNum, _shipPage->currentPage())->clone());
    if (!page || page->length() == 0) return nullptr;
    page->sortOn(rt::Value(u"equipments_length"), rt::Value(double(rt::Array::DESCENDING | rt::Array::NUMERIC)));
    // The sort is descending and numeric, so the last entry has the fewest items: counts of 4, 2
    // and 0 end with 0.
    auto least = page->getValueByIndex(page->length() - 1).as<ShipSimpleVO>();
    if (!least) return nullptr;
    for (int i = 0; i < _list->numChildren(); ++i) {
        auto cell = rt::as<shipyard::ShipItem>(_list->getChildAt(i));
        auto ship = cell ? cell->data().as<ShipSimpleVO>() : nullptr;
        if (!ship || ship->role_ship_id != least->role_ship_id) continue;
        if (_selectShip && _selectShip->role_ship_id == least->role_ship_id) return nullptr;
        // Cell positions count from the list, so the list's own position is added before the point
        // is converted; it lies 30 right of the cell's corner and 5 above it.
        return rt::make<rt::Point>(localToGlobal(rt::Point(_list->x() + cell->x() + 30, _list->y() + cell->y() - 5)));
    }
    return nullptr;
}

}  // namespace game::module::fleet::equipment
