/*
 * Lets the player give the selected ship a captain or take one away, by dragging cells, by double
 * click or with the take-off button. These actions send an event with the ship's and partner's
 * ids, and the bindings redraw the tab when the model changes. startup connects bindings and
 * listeners and reset undoes them, so a tab can be visited again. The captain's cell from
 * selectChange and the partner cells from setCaptainsList share mouseDown, mouseReleased and
 * mouseClick. _currentItem and _drag describe the one press under way, which endDrag must drop
 * before its cell is replaced.
 */
#include "game/module/fleet/captain/CaptainTab.h"

#include <algorithm>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/PageEvent.h"
#include "game/events/fleet/FleetPutOnPartnerEvent.h"
#include "game/events/fleet/FleetTakeOffPartnerEvent.h"
#include "game/events/fleet/equipment/EquipmentsEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/fleet/captain/CaptainItem.h"
#include "game/module/gameUI/MagicTipPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"

namespace game::module::fleet::captain {

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::partners::PartnerSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {

void closePartnerTip() {
    // In the app this panel is opened by the cell's plus button and not by hovering, so presses
    // and rolls leave it alone.
    if (common::AppConfig::isApp()) return;
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

void message(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(id))); }

// A ship's captain id names a partner unless it is null, "" or "0".
bool names(const rt::String& id) { return !id.isNull() && !id.isEmpty() && id != u"0"; }

// Free for the guide and for a drop: no ship, no route, no post.
bool isFree(const PartnerSimpleVO& p) {
    // The parentheses matter: && binds tighter than ||, so without them an empty ship id alone
    // would pass, whatever the route and post say.
    return (p.role_ship_id.isEmpty() || p.role_ship_id == u"0") && p.route_id == 0 && p.job_id == 0;
}

}  // namespace

RT_DEFINE_CLASS(CaptainTab, "game.module.fleet.captain.CaptainTab") {
    c.var(u"takeOffBtn", &CaptainTab::takeOffBtn)
        .var(u"selectCaptainIcon", &CaptainTab::selectCaptainIcon)
        .var(u"captainEffectText", &CaptainTab::captainEffectText)
        .var(u"captainWarningText", &CaptainTab::captainWarningText);
}

CaptainTab::CaptainTab() {
    setName(u"captainTab");
    _partnersVO = model::PartnersModelLocator::getInstance()->partnersVO;
    buildShipParts(u"captainTab");
    magicTipPanel = rt::make<gameUI::MagicTipPanel>();
    magicTipPanel->setName(u"magicTipPanel");
    addChild(magicTipPanel);
    magicTipPanel->setVisible(false);
    // The placing calls read _layout, so buildShipParts has to come before them. The 3 by 2 grid
    // holds the 6 ships of a page, so it and shipEachNum have to change together.
    _list = _layout.place(rt::make<List>(3, 2, &shipyard::ShipItem::staticClassInfo(), 0, 0), u"shipList", *this);
    _captainList = _layout.place(rt::make<List>(4, 3, &CaptainItem::staticClassInfo(), 4, 4), u"equipmentList", *this);
    _shipPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this);
    _equipmentPage = _layout.place(rt::make<ui::Page1>(u"page1", 0), u"equipmentPage", *this);
    star = _layout.place(rt::make<gameUI::StartNumberScript>(), u"star", *this);

    // Comes after the lists, pagers and star exist, because the setters draw into them.
    bindShips(_partnersVO, u"partnersHashMap",
              [this](const rt::Value& v) { setCaptainsList(v.as<utils::HashMap>()); });
    utils::ToolTipUtil::getInstance(skillIcon)->setToolTip(common::lang(u"1400319"));
}

// ---- lifecycle ----

void CaptainTab::startup() {
    GameSprite::startup();
    bindAll();
    send(rt::make<events::fleet::equipment::EquipmentsEvent>());
    listenToShips(_listeners);
    // Clicks bubble up to the stage, so one listener there closes the options for a click anywhere
    // outside the cells. Without a stage it is left out.
    if (auto stage = common::Common::ui()->stage())
        _listeners.on(*stage, rt::MouseEvent::CLICK, this, &CaptainTab::removeChatUserOptionHandler);
    // Only rolls are taken from the partner list: initCaptainEvent switches off its cells' own
    // click reports, and mouseClick hears the clicks instead.
    _listeners.on(*_captainList, ListEvent::ITEM_ROLL_OVER, this, &CaptainTab::onMouseOver);
    _listeners.on(*_captainList, ListEvent::ITEM_ROLL_OUT, this, &CaptainTab::onMouseOut);
    _listeners.on(*_equipmentPage, events::core::PageEvent::FLIP, this, &CaptainTab::captainPageChange);
    _listeners.on(*takeOffBtn, rt::MouseEvent::CLICK, this, &CaptainTab::takeOffAllHandler);
}

void CaptainTab::reset() {
    GameSprite::reset();
    endDrag();
    clear();
    // The bindings go before the model's selection is set to null below; otherwise that write
    // would come back through selectChange in the middle of the teardown.
    unbindAll();
    magicTipPanel->removeEvent();
    // With the selection emptied, the next visit's setList falls back to the first ship of its
    // page.
    _main->selectShip(nullptr);
    _selectShip = nullptr;
    _list->setData(nullptr);
    _captainList->setData(nullptr);
    _cellListeners.clear();
    _dragArry.clear();
    _homes.clear();
    _shipData = nullptr;
    options().removeEvent();
    closeShipTip();
    closePartnerTip();
    _listeners.clear();
}

// ---- the ships ----

void CaptainTab::shipPageShown() { nameCells(*_list); }

void CaptainTab::shipItemMouseOutHandler(ListEvent& e) {
    if (!_drag.cell()) FleetShipTab::shipItemMouseOutHandler(e);
}

// ---- the selected ship ----

void CaptainTab::clear() {
    // If the captain's own cell is being dragged, the drag has to end before that cell is thrown
    // away. A drag of a partner from the list goes on, since its cell is not touched here.
    if (_currentItem && _currentItem == selectCaptain) endDrag();
    _captainListeners.clear();
    if (selectCaptain && selectCaptain->parent()) selectCaptain->parent()->removeChild(selectCaptain);
    selectCaptain = nullptr;
    clearShip();
    captainEffectText->setHtmlText(u"");
}

void CaptainTab::selectChange(const rt::Ref<ShipSimpleVO>& value) {
    using common::lang;
    using vo::item::ItemBasicVO;
    clear();
    // No ship shown, none to put a captain on.
    _selectShip = value;
    if (!value) return;
    // Follows the captain id alone, while the cell below also needs the partner object. A ship
    // with id "12" but no partner object shows the take-off button together with the zero effects.
    showPart(takeOffBtn, names(value->role_partner_id));
    showShip(value);
    const rt::String heading = ItemBasicVO::getColor(lang(u"710132"), u"7d725d") + u"\n";
    if (names(value->role_partner_id) && value->partner) {
        selectCaptain = _layout.place(rt::make<CaptainItem>(), u"selectCaptain", *this, u"selectCaptain");
        selectCaptain->setData(rt::Value(value->partner));
        selectCaptain->setDoubleClickEnabled(true);
        // These handlers go into _captainListeners, which clear() empties together with the cell,
        // so each new captain cell starts with one set.
        _captainListeners.on(*selectCaptain, rt::MouseEvent::DOUBLE_CLICK, this, &CaptainTab::takeOffAllHandler);
        _captainListeners.on(*selectCaptain, rt::MouseEvent::MOUSE_DOWN, this, &CaptainTab::mouseDown);
        _captainListeners.on(*selectCaptain, rt::MouseEvent::CLICK, this, &CaptainTab::mouseClick);
        _captainListeners.on(*selectCaptain, rt::MouseEvent::MOUSE_OVER, this, &CaptainTab::captainMouseOver);
        _captainListeners.on(*selectCaptain, rt::MouseEvent::MOUSE_OUT, this, &CaptainTab::captainMouseOut);
        captainEffectText->setHtmlText(heading + value->partner->captainEffectString());
    } else {
        // Without a captain the four effects are listed at zero, each as its label, a plus sign
        // and a coloured 0.
        rt::String lines = heading;
        for (const char16_t* id : {u"710128", u"710129", u"710130", u"710131"})
            lines = lines + lang(id) + u"+" + ItemBasicVO::getColor(u"0", u"0b7200") + u"\n";
        captainEffectText->setHtmlText(lines);
    }
    // The height is read only after the effect text is set, because it depends on the number of
    // lines: a text at y 200 that is 80 high puts the warning at 280.
    captainWarningText->setY(captainEffectText->y() + captainEffectText->height());
    captainWarningText->setHtmlText(lang(u"710133"));
    captainWarningText->setToolTip(lang(u"710134"));
    guide::GuideFleetManager::getInstance()->guideFleet();
}

// ---- the partners ----

void CaptainTab::setCaptainsList(const rt::Ref<utils::HashMap>& value) {
    if (!value || value->length() == 0) {
        _captainsData = nullptr;
        _captainList->setData(nullptr);
        // Runs for an empty list too, since it also drops the drag, the listeners and the cells
        // kept from the page before.
        initCaptainEvent();
        return;
    }
    // The free partners go into a map of the tab's own, so the model's map stays whole.
    _captainsData = rt::make<utils::HashMap>();
    for (int i = 0; i < value->length(); ++i) {
        const rt::Value v = value->getValueByIndex(i);
        auto partner = v.as<PartnerSimpleVO>();
        // Takes only partners whose ship id is exactly "0". Those on a route or a post are listed
        // as well, and mouseReleased refuses them when they are dropped on the captain place.
        if (partner && partner->role_ship_id == u"0") _captainsData->add(v);
    }
    _equipmentPage->setPageNum(pages(_captainsData->length(), equipEachNum));
    if (_equipmentPage->currentPage() == 0) _equipmentPage->setCurrentPage(1);
    // Keeps the page within the new count: if page 3 was open and only 2 are left, page 2 is
    // shown. With no free partners the count is 0, the page becomes 0, and showCaptainPage shows
    // an empty list.
    if (_equipmentPage->currentPage() >= _equipmentPage->pageNum()) _equipmentPage->setCurrentPage(_equipmentPage->pageNum());
    showCaptainPage();
    guide::GuideFleetManager::getInstance()->guideFleet();
}

void CaptainTab::captainPageChange(events::core::PageEvent& e) {
    _equipmentPage->setCurrentPage(e.currentPage);
    showCaptainPage();
}

void CaptainTab::showCaptainPage() {
    if (!_captainsData || _equipmentPage->currentPage() < 1)
        _captainList->setData(rt::make<utils::HashMap>());
    else
        _captainList->setData(
            utils::PagesUtil::getCurrentPageData(_captainsData, equipEachNum, _equipmentPage->currentPage()));
    initCaptainEvent();
}

// Rebuilds everything tied to the cells now in the list: names, drag cells, home positions and
// handlers. During a visit it has to follow each change of the list's data, or presses would work
// on cells of the old page.
void CaptainTab::initCaptainEvent() {
    // A cell of the page being replaced may be under way.
    if (_currentItem && _currentItem != selectCaptain) endDrag();
    _cellListeners.clear();
    _dragArry.clear();
    _homes.clear();
    nameCells(*_captainList);
    for (int i = 0; i < _captainList->numChildren(); ++i) {
        auto cell = rt::as<CaptainItem>(_captainList->getChildAt(i));
        if (!cell) continue;
        // Ends the cell's own selection report, so that mouseClick alone decides what a click
        // does.
        cell->clear();
        _dragArry.push_back(cell);
    }
    for (const auto& cell : _dragArry) {
        cell->setDoubleClickEnabled(true);
        // Entry i is the resting place of _dragArry[i]. Both are filled in the same order, and
        // mouseReleased relies on the shared index to send a cell home.
        _homes.emplace_back(cell->x(), cell->y());
        _cellListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &CaptainTab::mouseDown);
        _cellListeners.on(*cell, rt::MouseEvent::DOUBLE_CLICK, this, &CaptainTab::takeOnCaptainHandler);
        _cellListeners.on(*cell, rt::MouseEvent::CLICK, this, &CaptainTab::mouseClick);
    }
}

// ---- tips ----

void CaptainTab::showPartnerTip(const rt::Ref<PartnerSimpleVO>& partner) {
    if (_drag.cell() || !partner || common::AppConfig::isApp()) return;
    partners::PatnerTipPanel::getInstance()->setData(partner);
}

void CaptainTab::onMouseOver(ListEvent& e) { showPartnerTip(cellData(e).as<PartnerSimpleVO>()); }
void CaptainTab::onMouseOut(ListEvent&) {
    if (!_drag.cell()) closePartnerTip();
}
// The captain's cell lies outside the list, so its rolls arrive as plain mouse events and the
// partner is read from the cell itself.
void CaptainTab::captainMouseOver(rt::MouseEvent& e) {
    auto* cell = e.currentTargetAs<CaptainItem>();
    showPartnerTip(cell ? cell->data().as<PartnerSimpleVO>() : nullptr);
}
void CaptainTab::captainMouseOut(rt::MouseEvent&) {
    if (!_drag.cell()) closePartnerTip();
}

// ---- placing captains ----

void CaptainTab::mouseDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<CaptainItem>();
    // One press at a time: while a cell is held, further presses are ignored.
    if (!raw || _drag.cell()) return;
    auto cell = raw->self<CaptainItem>();
    _currentItem = cell;
    if (_captainList->contains(cell.get())) {
        // The cell is raised above its neighbours and the list above the rest of the tab, so the
        // dragged cell passes over everything. This changes the child order, which is why the way
        // home is looked up by cell and not by child index.
        _captainList->setChildIndex(cell, _captainList->numChildren() - 1);
        setChildIndex(_captainList, numChildren() - 1);
    } else if (cell->parent().get() == this) {
        setChildIndex(cell, numChildren() - 1);
    }
    closePartnerTip();
    closeShipTip();
    options().removeEvent();
    _drag.press(cell);
    // The release is heard on the stage, so a release off the dragged cell still ends its drag.
    _dragListeners.clear();
    // Without a stage the cell itself has to hear the release.
    rt::EventDispatcher* upOn = cell.get();
    if (auto stage = common::Common::ui()->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &CaptainTab::mouseReleased);
    clearMouseEvent(true);
    auto partner = cell->data().as<PartnerSimpleVO>();
    if (!partner) return;
    // For a free partner the guide points at the top centre of the captain place: an icon at x 100
    // that is 60 wide gives 130. For others it goes back to its general check.
    if (isFree(*partner) && selectCaptainIcon)
        guide::GuideFleetManager::getInstance()->guideCaptainDrag(
            localToGlobal(rt::Point(selectCaptainIcon->x() + selectCaptainIcon->width() / 2, selectCaptainIcon->y())));
    else
        guide::GuideFleetManager::getInstance()->guideFleet();
}

void CaptainTab::mouseReleased(rt::MouseEvent&) {
    auto cell = _currentItem;
    // Counts only while the pressed cell is still the one the drag holds.
    if (!cell || _drag.cell() != cell) return;
    _dragListeners.clear();
    // Forgotten before the guide, the tips or an event can set off a redraw, so that
    // initCaptainEvent or clear() finds no press to end.
    _currentItem = nullptr;
    std::vector<rt::Ref<rt::DisplayObject>> targets;
    targets.push_back(selectCaptainIcon);
    // The target is an index into targets, whose one entry is the captain place, so 0 means the
    // cell was dropped on it.
    const bool onPlace = _drag.release(*this, targets).target == 0;
    clearMouseEvent(false);
    guide::GuideFleetManager::getInstance()->guideFleet();
    // Tells a partner from the list apart from the ship's captain. It is read before a branch
    // takes the cell off its parent, after which the list would no longer contain it.
    const bool listed = _captainList->contains(cell.get());
    auto goBack = [&] {
        if (!listed) {
            // The captain's cell has no place in the list: it goes back onto the captain place.
            cell->setX(selectCaptainIcon->x());
            cell->setY(selectCaptainIcon->y());
            return;
        }
        for (std::size_t i = 0; i < _dragArry.size(); ++i)
            if (_dragArry[i] == cell)
                utils::CellDrag::returnHome(cell, _homes[i].first, _homes[i].second, {}, RETURN_SECONDS);
    };
    auto partner = cell->data().as<PartnerSimpleVO>();
    if (!onPlace) {
        if (listed) return goBack();
        // Dropping the captain anywhere else takes him off the ship. The cell leaves the display
        // at once, ahead of any change in the model.
        if (cell->parent()) cell->parent()->removeChild(cell);
        if (_selectShip && partner)
            send(rt::make<events::fleet::FleetTakeOffPartnerEvent>(_selectShip->role_ship_id, partner->role_partner_id));
        return;
    }
    if (!_selectShip) return message(u"710061");  // the cell stays where it fell
    if (!partner) return;
    // The first reason that applies is the one reported: a partner with route_id 4 and job_id 2
    // gets "1400343", and the ship's own route is considered only when the partner has neither.
    const char16_t* refusal = partner->route_id != 0 ? u"1400343"
                              : partner->job_id != 0 ? u"1400344"
                              : _selectShip->route_id != 0 ? u"1400342"
                                                           : nullptr;
    if (refusal) {
        message(refusal);
        return goBack();
    }
    if (listed) {
        if (cell->parent()) cell->parent()->removeChild(cell);
        putOn(partner);
        return;
    }
    // The ship's own captain fell back on his place, so nothing is sent and the cell is only lined
    // up again.
    cell->setX(selectCaptainIcon->x());
    cell->setY(selectCaptainIcon->y());
}

// Needs a selected ship and a partner; both callers test for them first.
void CaptainTab::putOn(const rt::Ref<PartnerSimpleVO>& partner) {
    send(rt::make<events::fleet::FleetPutOnPartnerEvent>(_selectShip->role_ship_id, partner->role_partner_id));
}

void CaptainTab::takeOnCaptainHandler(rt::MouseEvent& e) {
    if (!_selectShip) return message(u"710061");
    auto* cell = e.currentTargetAs<CaptainItem>();
    auto partner = cell ? cell->data().as<PartnerSimpleVO>() : nullptr;
    if (!partner) return;
    // Double clicks stay off until initCaptainEvent turns them on for the next set of cells, so a
    // second one cannot send another request in the meantime.
    for (const auto& c : _dragArry) c->setDoubleClickEnabled(false);
    putOn(partner);
}

// Serves the button and a double click on the captain's cell alike, because it takes both ids from
// the ship and nothing from the event.
void CaptainTab::takeOffAllHandler(rt::MouseEvent&) {
    if (_selectShip && names(_selectShip->role_partner_id))
        send(rt::make<events::fleet::FleetTakeOffPartnerEvent>(_selectShip->role_ship_id, _selectShip->role_partner_id));
}

void CaptainTab::mouseClick(rt::MouseEvent& e) {
    // A click also follows the release of a drag. A press held longer than CLICK_MS counts as a
    // drag and selects nothing.
    if (_drag.upTime() - _drag.downTime() > utils::CellDrag::CLICK_MS) return;
    auto* cell = e.currentTargetAs<CaptainItem>();
    if (!cell) return;
    auto partner = cell->data().as<PartnerSimpleVO>();
    const auto& before = _partnersVO->seletePartner();
    // Has to be worked out before the new partner is stored, or each click would look like the
    // second one on the same partner.
    const bool same = before && partner && before->role_partner_id == partner->role_partner_id;
    _partnersVO->seletePartner(partner);
    if (same) {
        const auto& ui = common::Common::ui();
        auto stage = ui->stage();
        const bool listed = _captainList->contains(cell);
        // The stage's mouse position minus the tab's own gives the tab's origin on the stage. With
        // 500 and 300 that is 200; a cell at x 56 makes it 306 with the offset of 50, and a game
        // area starting at 100 leaves 206. The position of a listed cell counts from the list, so
        // a list at x 40 brings it to 246.
        double x = (stage ? stage->mouseX() : 0) - mouseX() + cell->x() + 50 - common::CommonNew::gameStageX();
        double y = (stage ? stage->mouseY() : 0) - mouseY() + cell->y() + 40 - common::CommonNew::gameStageY();
        if (listed) {
            x += _captainList->x();
            y += _captainList->y();
        }
        // Whole numbers; a point left of or above the game area stays there (it does not wrap).
        options().setOptionToPosition(rt::toInt32(x), rt::toInt32(y));
        // A match requires a partner, so canDismiss has one to ask. The ship's captain passes
        // false, whatever canDismiss would say.
        options().initDisplayPartnerOptionTipPanel(listed && partner->canDismiss());
    } else {
        options().removeEvent();
    }
    // Ends the click here, so it does not bubble on to the stage listener that closes the options.
    e.stopPropagation();
}

void CaptainTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    // A click on a cell (or inside one) keeps what that cell's click opened.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    auto isCell = [](rt::DisplayObject* d) {
        return d && (dynamic_cast<CaptainItem*>(d) || dynamic_cast<shipyard::ShipItem*>(d));
    };
    // Looks one level up and no further: a text lying directly in a cell is recognised through its
    // parent, anything nested deeper is not.
    if (target && (isCell(target) || isCell(target->parent().get()))) return;
    options().removeEvent();
}

void CaptainTab::clearMouseEvent(bool flag) {
    // The tips' handlers stay silent while a cell is dragged (they ask the drag); the place glows.
    selectCaptainIcon->setFilters(glow(flag ? 1 : 0));
}

// Drops a press without treating it as a release, so nothing is sent and no cell is flown home. It
// may be called when no press is under way.
void CaptainTab::endDrag() {
    _dragListeners.clear();
    // Asked before cancel() lets go of the cell, so the glow is taken away only when a cell was
    // really held.
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    if (under) clearMouseEvent(false);
    _currentItem = nullptr;
}

// ---- the guide ----

rt::Ref<rt::Point> CaptainTab::getFirstCaptainPoint() {
    // Looks at the first child only: an empty list, an empty cell or a partner on a route or a
    // post gives null, even if a later cell holds a free one. Otherwise the point lies 20 px below
    // the list's top left corner, in stage coordinates.
    if (_captainList->numChildren() == 0) return nullptr;
    auto cell = rt::as<CaptainItem>(_captainList->getChildAt(0));
    auto partner = cell ? cell->data().as<PartnerSimpleVO>() : nullptr;
    if (!partner || !isFree(*partner)) return nullptr;
    return rt::make<rt::Point>(localToGlobal(rt::Point(_captainList->x(), _captainList->y() + 20)));
}

}  // namespace game::module::fleet::captain
