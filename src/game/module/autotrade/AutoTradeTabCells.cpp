// The route tab's ship and captain cells: their drag or double click into the slots, their tips and the captain options.
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeTabHelpers.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/utils/Glow.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/tween/TweenLite.h"

namespace game::module::autotrade {

using T = AutoTradeTab;
using partners::PostItem;
using shipyard::ShipItem;
using utils::HashMap;
using vo::partners::PartnerSimpleVO;
using vo::shipyard::ShipSimpleVO;
using namespace autotradetabhelpers;

namespace {

// Lets the player fill the ship slot and the captain slot of a planned route by dragging a cell or
// double clicking it. mouseDown starts a drag and mouseUp ends it; mouseUp and doubleClickEvent
// both hand the cell to decide, which changes the current ship or captain and the list beside it.
// refresh then redraws list and slot and asks for a new preview. The cell in a slot is a child of
// the tab itself, found by the name TEMP_SHIP or TEMP_CAPTAIN. The rest shows tips and opens the
// captain options on a second click.
void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) { view->setVisible(on); }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

// The slot light, on at once (alpha 1) or off (alpha 0).
void glow(const rt::Ref<rt::DisplayObject>& area, bool on) { utils::glow::light(area, on ? 1 : 0); }

// Takes null as well: the cast then fails and the answer is rt::null, as for an object that is no
// item renderer.
rt::Value dataOf(const rt::DisplayObject* item) {
    if (auto* cell = dynamic_cast<const components::velmarComponents::abstract::ItemRendererBase*>(item)) return cell->data();
    return rt::null;
}

bool isShip(const rt::Value& v) { return v.as<ShipSimpleVO>() != nullptr; }

// Removes the first entry of map that is the same ship or captain as v.
void removeSame(const rt::Ref<HashMap>& map, const rt::Value& v) {
    // Ids are compared, not pointers, so a ship that arrived again as a new object is still found.
    // The kinds must match too, so a ship never removes a captain with an equal id.
    if (!map) return;
    for (int i = 0; i < map->length(); ++i) {
        const rt::Value entry = map->getValueByIndex(i);
        const auto a = entry.as<ShipSimpleVO>(), b = v.as<ShipSimpleVO>();
        const auto p = entry.as<PartnerSimpleVO>(), q = v.as<PartnerSimpleVO>();
        if ((a && b && a->role_ship_id == b->role_ship_id) || (p && q && p->role_partner_id == q->role_partner_id)) {
            map->removeByIndex(i);
            return;
        }
    }
}

}  // namespace

// ---- assignment ----

bool AutoTradeTab::checkStatus(const rt::Value& obj) {
    // Busy means a job_id other than 0 or a role_ship_id other than "0" for a captain, and a slot
    // other than 0 for a ship. A captain with job_id 0 and role_ship_id "15" is busy.
    if (auto p = obj.as<PartnerSimpleVO>()) return p->job_id != 0 || p->role_ship_id != u"0";
    if (auto s = obj.as<ShipSimpleVO>()) return s->slot != 0;
    return false;
}

bool AutoTradeTab::checkData(const rt::Value& obj, const rt::Value& current) {
    if (auto p = obj.as<PartnerSimpleVO>()) {
        auto q = current.as<PartnerSimpleVO>();
        return q && p->role_partner_id == q->role_partner_id;
    }
    if (auto s = obj.as<ShipSimpleVO>()) {
        auto t = current.as<ShipSimpleVO>();
        return t && s->role_ship_id == t->role_ship_id;
    }
    return false;
}

// Tests the pointer in the tab's own coordinates, not the outline of the dragged cell, so a cell
// that merely overlaps the slot does not count.
bool AutoTradeTab::checkPosition(const rt::DisplayObject& slot) const { return utils::CellDrag::hit(slot, mouseX(), mouseY()); }

void AutoTradeTab::mouseDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<rt::Sprite>();
    // Every press closes the open tips, also while no route is being built.
    closePartnerTip();
    closeShipTip();
    options().removeEvent();
    // One drag at a time. review disables the button while an existing route is shown, which keeps
    // the slots from being changed then.
    if (!raw || _drag.cell() || !autoCommissionBtn->enabled()) return;
    auto item = raw->self<rt::Sprite>();
    const auto& list = isShip(dataOf(item.get())) ? _shipList : _captainList;
    // Both the list and the cell in it are raised, otherwise the dragged cell would slide beneath
    // later siblings. A slot cell hangs directly on the tab, so one step is enough there.
    if (item->parent() == list) {
        setChildIndex(list, numChildren() - 1);
        list->setChildIndex(item, list->numChildren() - 1);
    } else {
        setChildIndex(item, numChildren() - 1);
    }
    _drag.press(item);
    currentItem = item;
    // The release is heard on the stage, so a release off the dragged cell still ends its drag.
    _dragListeners.clear();
    rt::EventDispatcher* upOn = item.get();
    if (auto stage = common::Common::ui()->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &T::mouseUp);
    clearMouseEvent(true);
}

// With true, lights the slot the pressed cell belongs to; with false, puts out both. A cell
// already in a slot lights its own whatever its state, while a list cell needs a job_id or slot of
// 0.
void AutoTradeTab::clearMouseEvent(bool flag) {
    if (!flag) {
        glow(selectShip, false);
        glow(selectCaptain, false);
        return;
    }
    if (!currentItem) return;
    const rt::Value data = dataOf(currentItem.get());
    if (currentItem == getChildByName(TEMP_SHIP)) glow(selectShip, true);
    if (currentItem == getChildByName(TEMP_CAPTAIN)) glow(selectCaptain, true);
    if (auto p = data.as<PartnerSimpleVO>(); p && p->job_id == 0) glow(selectCaptain, true);
    if (auto s = data.as<ShipSimpleVO>(); s && s->slot == 0) glow(selectShip, true);
}

void AutoTradeTab::mouseUp(rt::MouseEvent&) {
    // A strong reference of its own: decide may remove the slot cell and, through endDrag, clear
    // currentItem while the cell is still in use.
    auto item = currentItem;
    if (!item || _drag.cell() != item) return;
    _dragListeners.clear();
    _drag.release(*this, {});
    clearMouseEvent(false);
    closeShipTip();
    closePartnerTip();
    const bool ship = isShip(dataOf(item.get()));
    const auto& slot = ship ? selectShip : selectCaptain;
    decide(item, ship, slot && checkPosition(*slot), false);
    currentItem = nullptr;
}

void AutoTradeTab::doubleClickEvent(rt::MouseEvent& e) {
    if (!autoCommissionBtn->enabled()) return;
    auto* raw = e.currentTargetAs<rt::Sprite>();
    if (!raw) return;
    // The second press of the double click started a drag of its own.
    if (_drag.cell()) endDrag();
    auto item = raw->self<rt::Sprite>();
    decide(item, isShip(dataOf(item.get())), false, true);
}

// Works through three cases: an empty slot takes the cell, the slot's own cell is put back or
// taken off, and any other cell replaces the present one, which returns to the list. In the first
// and last case a drag that ends off the slot changes nothing, and a busy ship or captain is
// refused.
void AutoTradeTab::decide(const rt::Ref<rt::Sprite>& item, bool ship, bool onSlot, bool byDoubleClick) {
    const rt::Value data = dataOf(item.get());
    if (data.isNull()) return;
    const auto& slot = ship ? selectShip : selectCaptain;
    const auto& list = ship ? shipTempData : partnerTempData;
    // A copy taken before place overwrites the member, so the swap at the end can still add the
    // old ship or captain to the list.
    const rt::Value current = ship ? rt::Value(currentShipSimpleVO) : rt::Value(currentPartnerSimpleVO);
    const bool own = !current.isNull() && checkData(data, current);
    const bool busy = checkStatus(data);
    const auto refuse = [&] {
        if (inList(*item)) tweenLiteToInitPosition(item, ship);
        message(byDoubleClick ? (ship ? u"200521" : u"200520") : (ship ? u"200501" : u"200500"));
    };
    const auto place = [&] {
        if (ship)
            currentShipSimpleVO = data.as<ShipSimpleVO>();
        else
            currentPartnerSimpleVO = data.as<PartnerSimpleVO>();
    };
    if (current.isNull()) {
        if (!byDoubleClick && !onSlot) return tweenLiteToInitPosition(item, ship);
        if (busy) return refuse();
        if (slot) {
            item->setX(slot->x());
            item->setY(slot->y());
        }
        place();
        removeSame(list, data);
        return refresh(ship);
    }
    // inList tells the slot's own cell from a list cell with the same id. busy plays no part here,
    // since nothing new is assigned.
    if (own && !inList(*item)) {
        if (!byDoubleClick && onSlot) {
            // Back onto its own slot, without a refresh.
            rt::tween::TweenLite::killTweensOf(item);
            // The same offsets as in setShipEvent: with the slot at 200, 100 a ship cell goes to
            // 191, 95.
            item->setX(slot->x() - (ship ? 9 : 0));
            item->setY(slot->y() - (ship ? 5 : 0));
            return;
        }
        // Taken off: back into the list; by a drag the remembered choice goes too.
        list->add(current);
        if (ship) {
            currentShipSimpleVO = nullptr;
            // If it were kept, getTempPreviewData could put the ship back into the slot.
            if (!byDoubleClick) tempShipSimpleVO() = nullptr;
        } else {
            currentPartnerSimpleVO = nullptr;
            if (!byDoubleClick) tempPartnerSimpleVO() = nullptr;
        }
        return refresh(ship);
    }
    if (!byDoubleClick && !onSlot) return tweenLiteToInitPosition(item, ship);
    if (busy) return refuse();
    place();
    removeSame(list, data);
    list->add(current);
    refresh(ship);
}

void AutoTradeTab::tweenLiteToInitPosition(const rt::Ref<rt::Sprite>& item, bool ship) {
    // Only a list cell has a home to return to; it is looked up by the cell's name.
    if (!inList(*item)) return;
    const auto& homes = ship ? initShipObj : initPartnerObj;
    const auto home = homes.find(item->name());
    if (home == homes.end()) return;
    _currentItem = item;
    // The tween may end after the tab has gone, so its callback holds only a weak reference.
    rt::Weak<AutoTradeTab> weak = self<AutoTradeTab>();
    utils::CellDrag::returnHome(item, static_cast<std::int32_t>(home->second.first), static_cast<std::int32_t>(home->second.second),
                                [weak] {
                                    if (auto tab = weak.lock()) tab->onCompleteFun();
                                });
}

// Rebuilds one side after a change. The old slot cell goes first and the list is drawn next;
// setShipPosition or setPartnerPosition comes last and makes a new slot cell if something is still
// chosen.
void AutoTradeTab::refresh(bool ship) {
    if (ship) {
        clearTempShip();
        onShipsUpdate(shipTempData);
        if (shipTempData->length() == 0) showShipPage();
        setShipPosition();
    } else {
        clearTempCaptain();
        onPartnersUpdate(partnerTempData);
        if (partnerTempData->length() == 0) showCaptainPage();
        setPartnerPosition();
    }
}

void AutoTradeTab::setShipPosition() {
    getPreviewData();
    if (!currentShipSimpleVO) {
        setText(loadText, u"");
        setText(speedText, u"");
        return;
    }
    setText(speedText, decimal(currentShipSimpleVO->shipBase ? currentShipSimpleVO->shipBase->speed : 0));
    setText(loadText, decimal(currentShipSimpleVO->loadNum()));
    setShipEvent(currentShipSimpleVO);
}

void AutoTradeTab::setPartnerPosition() {
    getPreviewData();
    if (!currentPartnerSimpleVO) {
        setText(ruleText, u"");
        return;
    }
    setText(ruleText, decimal(currentPartnerSimpleVO->attributes ? currentPartnerSimpleVO->attributes->leadership : 0));
    setPartnerEvent(currentPartnerSimpleVO);
}

void AutoTradeTab::setShipAndPartnerPosition() {
    clearSlotItems();
    if (currentShipSimpleVO) setShipPosition();
    if (currentPartnerSimpleVO) setPartnerPosition();
}

void AutoTradeTab::setShipEvent(const rt::Ref<ShipSimpleVO>& ship) {
    if (!ship) return;
    clearTempShip();
    auto item = rt::make<ShipItem>();
    item->setData(rt::Value(ship));
    item->setName(TEMP_SHIP);
    for (const rt::Ref<rt::DisplayObject>& part : {rt::Ref<rt::DisplayObject>(item->nameText), rt::Ref<rt::DisplayObject>(item->bg1), rt::Ref<rt::DisplayObject>(item->bg2)})
        setShown(part, false);
    item->setX(selectShip->x() - 9);
    item->setY(selectShip->y() - 5);
    item->clear();
    addChild(item);
    // Keeps the ship beneath the captain whichever of the two is set first. max covers a captain
    // at index 0, where the result would be -1.
    if (auto captain = getChildByName(TEMP_CAPTAIN)) setChildIndex(item, std::max(0, getChildIndex(captain) - 1));
    listenToCell(*item, true, true);
    if (shipTempData->length() > 0) {
        // A ship restored by getTempPreviewData may still stand in the list. The list is redrawn
        // only if an entry was really taken out, say 8 before and 7 after.
        const auto before = shipTempData->length();
        removeSame(shipTempData, rt::Value(ship));
        if (shipTempData->length() != before) onShipsUpdate(shipTempData);
    }
}

void AutoTradeTab::setPartnerEvent(const rt::Ref<PartnerSimpleVO>& partner) {
    if (!partner) return;
    clearTempCaptain();
    auto item = rt::make<PostItem>();
    item->setData(rt::Value(partner));
    item->setName(TEMP_CAPTAIN);
    setShown(item->nameText, false);
    setShown(item->postIcon, false);
    item->setX(selectCaptain->x());
    item->setY(selectCaptain->y());
    item->clear();
    addChild(item);
    listenToCell(*item, false, true);
    if (partnerTempData->length() > 0) {
        const auto before = partnerTempData->length();
        removeSame(partnerTempData, rt::Value(partner));
        if (partnerTempData->length() != before) onPartnersUpdate(partnerTempData);
    }
    // Comes after addChild, because onDiscountUpdate writes the rate only when a TEMP_CAPTAIN
    // child exists.
    onDiscountUpdate(_autoTradeVO->discount());
}

void AutoTradeTab::clearTempShip() {
    // Loops until no child bears the name. A drag of the cell is ended and its tweens are killed
    // first, so neither goes on moving a removed cell.
    while (auto item = getChildByName(TEMP_SHIP)) {
        if (item == currentItem) endDrag();
        rt::tween::TweenLite::killTweensOf(item);
        removeChild(item);
    }
}

void AutoTradeTab::clearTempCaptain() {
    while (auto item = getChildByName(TEMP_CAPTAIN)) {
        if (item == currentItem) endDrag();
        rt::tween::TweenLite::killTweensOf(item);
        removeChild(item);
    }
}

void AutoTradeTab::clearSlotItems() {
    clearTempShip();
    clearTempCaptain();
}

void AutoTradeTab::clear() {
    _cellListeners.clear();
    _shipList->setData(nullptr);
    _captainList->setData(nullptr);
    _checkBox->setSelected(false);
    clearSlotItems();
    // Has to run before the members are set to null below. A ship with a route_id is not
    // remembered, as getTempPreviewData would pass over it anyway.
    if (currentShipSimpleVO && currentShipSimpleVO->route_id == 0) tempShipSimpleVO() = currentShipSimpleVO;
    if (currentPartnerSimpleVO && currentPartnerSimpleVO->route_id == 0) tempPartnerSimpleVO() = currentPartnerSimpleVO;
    currentShipSimpleVO = nullptr;
    currentPartnerSimpleVO = nullptr;
    setText(tradingProfits, u"");
    setText(dailyProfit, u"");
    // The next profit and run time are then written at once instead of counted up from old
    // figures.
    _isFirst = true;
    _runFirst = true;
    oldProfit = 0;
    oldRuntimeProfit = 0;
}

void AutoTradeTab::endDrag() {
    _dragListeners.clear();
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    // Cells on their way home stop as well, so no tween goes on moving them after the drag has
    // been called off.
    for (int i = 0; i < _shipList->numChildren(); ++i) rt::tween::TweenLite::killTweensOf(_shipList->getChildAt(i));
    for (int i = 0; i < _captainList->numChildren(); ++i) rt::tween::TweenLite::killTweensOf(_captainList->getChildAt(i));
    currentItem = nullptr;
    if (under) clearMouseEvent(false);
}

// ---- tips and the captain options ----

void AutoTradeTab::shipMouseOver(rt::MouseEvent& e) {
    if (_drag.cell()) return;
    if (auto ship = dataOf(e.currentTargetAs<rt::DisplayObject>()).as<ShipSimpleVO>())
        gameUI::ShipTipPanel::getInstance()->setData(ship);
}

void AutoTradeTab::shipMouseOut(rt::MouseEvent&) {
    if (_drag.cell()) return;
    if (auto tip = gameUI::ShipTipPanel::existing()) tip->removeEvent();
    closePartnerTip();
}

void AutoTradeTab::partnerMouseOver(rt::MouseEvent& e) {
    if (_drag.cell()) return;
    showPartnerTooltip(dataOf(e.currentTargetAs<rt::DisplayObject>()).as<PartnerSimpleVO>());
}

void AutoTradeTab::partnerMouseOut(rt::MouseEvent& e) { shipMouseOut(e); }

void AutoTradeTab::onMouseOver(rt::Event& e) {
    if (_drag.cell()) return;
    auto* le = dynamic_cast<components::velmarComponents::events::ListEvent*>(&e);
    if (!le) return;
    // The event carries either the renderer or the captain itself. Both lead to a PartnerSimpleVO
    // or to null, which shows nothing.
    auto cell = le->data.as<components::velmarComponents::abstract::ItemRendererBase>();
    showPartnerTooltip(cell ? cell->data().as<PartnerSimpleVO>() : le->data.as<PartnerSimpleVO>());
}

void AutoTradeTab::onMouseOut(rt::Event&) {
    if (!_drag.cell()) hidePartnerTooltip();
}

void AutoTradeTab::onSelectPartnerRollOver(rt::MouseEvent&) {
    if (currentPartnerSimpleVO)
        showPartnerTooltip(currentPartnerSimpleVO);
    else
        hidePartnerTooltip();
}

void AutoTradeTab::onSelectPartnerRollOut(rt::MouseEvent&) { hidePartnerTooltip(); }

// A null captain leaves an open tip as it is; closing it is left to hidePartnerTooltip. In the app
// no captain tip is shown.
void AutoTradeTab::showPartnerTooltip(const rt::Ref<PartnerSimpleVO>& partner) {
    if (partner && !common::AppConfig::isApp()) partners::PatnerTipPanel::getInstance()->setData(partner);
}

void AutoTradeTab::hidePartnerTooltip() { closePartnerTip(); }

void AutoTradeTab::partnerMouseClick(rt::MouseEvent& e) {
    // A press held longer is a drag or a long press, no click.
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto* item = e.currentTargetAs<rt::DisplayObject>();
    const auto partner = dataOf(item).as<PartnerSimpleVO>();
    if (!partner || !_partnersVO) return;
    const auto& selected = _partnersVO->seletePartner();
    // Worked out before the new choice is stored, as afterwards the comparison would always hold.
    // The first click thus selects, and a second one on the same captain opens the options.
    const bool again = selected && selected->role_partner_id == partner->role_partner_id;
    _partnersVO->seletePartner(partner);
    if (again) {
        placeOptions(*item);
        // Only a cell in the list passes on canDismiss; for the cell in the slot the answer is
        // false.
        options().initDisplayPartnerOptionTipPanel(inList(*item) ? partner->canDismiss() : false);
    } else {
        options().removeEvent();
    }
    e.stopPropagation();
}

void AutoTradeTab::placeOptions(const rt::DisplayObject& item) {
    const auto& ui = common::Common::ui();
    auto stage = ui->stage();
    // The stage pointer less the tab's own pointer gives the tab's place on the stage. With 400
    // and 150 the tab starts at 250; a cell at x 30 and a gameStageX of 20 then give 250 + 30 + 50
    // - 20 = 310.
    double x = (stage ? stage->mouseX() : 0) - mouseX() + item.x() + 50 - common::CommonNew::gameStageX();
    double y = (stage ? stage->mouseY() : 0) - mouseY() + item.y() + 40 - common::CommonNew::gameStageY();
    // A list cell's position counts from the list, so the list's own place is added.
    if (item.parent() == _captainList) {
        x += _captainList->x();
        y += _captainList->y();
    }
    options().setOptionToPosition(rt::toInt32(x), rt::toInt32(y));
}

// Runs when a cell has come home, and moves options that are still open to its final place. The
// cell is held weakly, so nothing happens if it has gone.
void AutoTradeTab::onCompleteFun() {
    auto item = _currentItem.lock();
    if (!item || !options().isShow()) return;
    placeOptions(*item);
    if (const auto& selected = _partnersVO ? _partnersVO->seletePartner() : nullptr)
        options().initDisplayPartnerOptionTipPanel(selected->canDismiss());
}

void AutoTradeTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // The target can be a part inside the cell, so its parent is tested too; a click on a captain
    // cell or its direct child leaves the options open.
    if (target && (dynamic_cast<PostItem*>(target) || dynamic_cast<PostItem*>(target->parent().get()))) return;
    options().removeEvent();
}

}  // namespace game::module::autotrade
