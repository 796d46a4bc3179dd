// The ship design tab's stuff list, its hover tips and the drag of a stuff onto the board.
#include "game/module/shipyard/create/ShipCreateTab.h"
#include "game/module/shipyard/create/ShipCreateTabHelpers.h"

#include <algorithm>
#include <cmath>

#include "game/common/Common.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/effects/ASStyle.h"
#include "game/events/core/PageEvent.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/shipyard/create/ShipDesignItem.h"
#include "game/module/shipyard/create/ShipStuffItem.h"
#include "game/module/shipyard/create/StuffItem.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/Stage.h"

namespace game::module::shipyard::create {

using common::lang;
using components::velmarComponents::events::ListEvent;
using vo::item::ItemDesignVO;
using vo::item::ItemStuffVO;
using namespace shipcreatetabhelpers;

namespace {

// Fills the stuff list and turns a press on a stuff into a placement, a return or a removal.
// onShowStuffListChange takes over the new stuffs and the saved placement, then initStuffListData
// filters, sorts and pages them and initStuffEvent hooks up the cells. A drag starts in
// mouseDownHandler, which notes the stuff, and for a placed one its slot, in the current pair;
// clearMouseEvent turns hover tips off and the glow on. mouseUpHandler uses checkPosition to find
// a fitting slot and passes the change to the board methods. dropOnSlot makes the same placement
// without the mouse.
rt::Ref<rt::Array> onlyGrey() {
    auto f = rt::make<rt::Array>();
    f->push(rt::Value(effects::ASStyle::GRAY_FILTER()));
    return f;
}

}  // namespace

// ---- the stuff list ----

void ShipCreateTab::onShowStuffListChange(const rt::Ref<utils::HashMap>& value) {
    // The placed stuffs leave the board first; setTempStuffArray below puts back those that were
    // saved.
    clearTempStuffItem();
    if (!value || value->length() == 0) {
        _stuffList->setData(nullptr);
        _stuffPage->setPageNum(1);
        _stuffPage->setCurrentPage(1);
    }
    if (value) {
        auto copy = value->clone();
        // The tab works on its own map, so an entry that leaves when its last unit is placed does
        // not leave the map that was passed in.
        _tempStuffData = rt::as<utils::HashMap>(copy);
    } else {
        _tempStuffData = rt::make<utils::HashMap>();
    }
    // Comes before the list is filled, so the cells show amounts from which the placed units are
    // already taken.
    setTempStuffArray();
    initStuffListData();
}

rt::Ref<utils::HashMap> ShipCreateTab::getStuffByType(const rt::String& type) const {
    std::vector<rt::Ref<ItemStuffVO>> rows;
    if (_tempStuffData)
        for (std::int32_t i = 0; i < _tempStuffData->length(); ++i)
            if (auto s = _tempStuffData->getValueByIndex(i).as<ItemStuffVO>())
                if (type == ItemStuffVO::ALL || s->design_set == type) rows.push_back(s);
    // By kind, then by rarity from the highest, both as numbers.
    const bool all = type == ItemStuffVO::ALL;
    // The kind counts just under ALL: a stuff of category 1 and rarity 3 comes before one of
    // category 2 and rarity 5. The sort is stable, so equal stuffs keep the map's order and do not
    // jump about between refreshes.
    std::stable_sort(rows.begin(), rows.end(), [all](const auto& a, const auto& b) {
        if (all && a->sort_category() != b->sort_category()) return a->sort_category() < b->sort_category();
        return a->rare > b->rare;
    });
    auto out = rt::make<utils::HashMap>();
    for (const auto& s : rows) out->add(rt::Value(s));
    return out;
}

void ShipCreateTab::initStuffListData() {
    auto rows = getStuffByType(typeValue());
    const std::int32_t n = rows->length();
    // Rounds up in whole numbers: 24 stuffs give 35 / 12 = 2 pages and 25 give 3. No stuffs give
    // 0, which is raised to 1 below so the pager has a page to stand on.
    std::int32_t pages = (n + static_cast<std::int32_t>(stuffItemEachNum) - 1) / static_cast<std::int32_t>(stuffItemEachNum);
    if (pages == 0) pages = 1;
    _stuffPage->setPageNum(pages);
    if (_stuffPage->currentPage() == 0) _stuffPage->setCurrentPage(1);
    // A shorter list pulls the page back: on page 3 with 24 stuffs left, the tab goes to page 2
    // and not to an empty one.
    if (_stuffPage->pageNum() < _stuffPage->currentPage()) _stuffPage->setCurrentPage(_stuffPage->pageNum());
    _stuffList->setData(utils::PagesUtil::getCurrentPageData(rows, stuffItemEachNum, _stuffPage->currentPage()));
    // Follows each refill, because the listeners depend on the amounts the cells now hold.
    initStuffEvent();
}

void ShipCreateTab::stuffPageChange(events::core::PageEvent& e) {
    _stuffPage->setCurrentPage(e.currentPage);
    initStuffListData();
    guide::GuideManager::getInstance()->checkData();
}

// ---- hover tips ----

void ShipCreateTab::itemMouseOverHandler(ListEvent& e) {
    auto cell = e.data.as<ShipDesignItem>();
    // A cell without a design leaves the panel untouched, whereas the stuff handlers below pass
    // null on to it.
    if (auto d = cell ? cell->data().as<ItemDesignVO>() : nullptr)
        gameUI::ItemTipPanel::getInstance()->setItemData(d, u"", false);
}

void ShipCreateTab::itemMouseOutHandler(ListEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

void ShipCreateTab::stuffOverHandler(ListEvent& e) {
    auto cell = e.data.as<StuffItem>();
    gameUI::ItemTipPanel::getInstance()->setItemData(cell ? cell->data().as<ItemStuffVO>() : nullptr, u"", false);
}

void ShipCreateTab::stuffOutHandler(ListEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

void ShipCreateTab::placedOverHandler(rt::MouseEvent& e) {
    // A placed stuff is a child of the tab and sends plain mouse events, so the cell is the
    // event's current target and not the data of a list event.
    auto* cell = e.currentTargetAs<StuffItem>();
    gameUI::ItemTipPanel::getInstance()->setItemData(cell ? cell->data().as<ItemStuffVO>() : nullptr, u"", false);
}

void ShipCreateTab::placedOutHandler(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(); }

// ---- drag and drop ----

void ShipCreateTab::initStuffEvent() {
    // Dropped first, so a cell that stays through a refill does not answer the same press twice.
    _cellListeners.clear();
    _homes.clear();
    // Without a role the level counts as 0, which leaves just the stuffs that require no VIP level
    // open to purchase.
    const std::int32_t vip = _main->role() ? static_cast<std::int32_t>(_main->role()->vip) : 0;
    for (std::int32_t i = 0; i < _stuffList->numChildren(); ++i) {
        auto cell = rt::as<StuffItem>(_stuffList->getChildAt(i));
        if (!cell) continue;
        _homes.emplace_back(cell->x(), cell->y());
        auto s = cell->data().as<ItemStuffVO>();
        if (!s) continue;
        if (s->amount > 0) {
            _cellListeners.on(*cell, rt::MouseEvent::MOUSE_DOWN, this, &ShipCreateTab::mouseDownHandler);
        } else {
            // A used-up stuff turns grey and cannot be dragged. It takes a click for its purchase
            // once the level suffices: level 2 is too low for a require_vip of 3.
            cell->setFilters(onlyGrey());
            if (vip >= static_cast<std::int32_t>(s->require_vip))
                _cellListeners.on(*cell, rt::MouseEvent::CLICK, this, &ShipCreateTab::mouseClickHandler);
        }
    }
}

void ShipCreateTab::mouseDownHandler(rt::MouseEvent& e) {
    gameUI::ItemTipPanel::getInstance()->removeEvent();
    auto* raw = e.currentTargetAs<StuffItem>();
    // A press while another cell is still being dragged is ignored, so the current pair keeps
    // belonging to the first drag.
    if (!raw || _drag.cell()) return;
    auto cell = raw->self<StuffItem>();
    if (_stuffList->contains(cell.get())) {
        _stuffList->setChildIndex(cell, _stuffList->numChildren() - 1);
        setChildIndex(_stuffList, numChildren() - 1);
    } else if (cell->parent().get() == this) {
        setChildIndex(cell, numChildren() - 1);
        // A placed stuff brings its own slot along, which mouseUpHandler compares and
        // removeStuffArray empties. For a stuff from the list the slot is settled at the release.
        _currentStuffDesition = slotCell(cell->index);
    }
    _drag.press(cell);
    _currentStuffItem = cell;
    // A point comes back just when no empty slot fits; otherwise the call has shown the arrow over
    // the slot itself and returns null.
    if (auto p = getShipStuffItemPoint()) guide::GuideManager::getInstance()->guideOperate(p, u"040204", 3, 2);
    // One release listener for the drag under way, heard on the stage so a release off the cell counts.
    _dragListeners.clear();
    rt::EventDispatcher* upOn = cell.get();
    if (auto stage = common::Common::ui()->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &ShipCreateTab::mouseUpHandler);
    // Has to follow the setting of _currentStuffItem, from which glow works out the slots to
    // light.
    clearMouseEvent(true);
}

void ShipCreateTab::glow(bool on) {
    // The slots lit last time are put out first, so a repeated call leaves no stale glow behind.
    for (auto i : _glowing)
        if (auto c = slotCell(i)) c->setGlowing(false);
    _glowing.clear();
    if (!on) return;
    auto cell = _currentStuffItem.lock();
    auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
    if (!s || !_stuffArray) return;
    const bool fromList = _stuffList->contains(cell.get());
    for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
        auto r = _stuffArray->get(i).as<ItemStuffVO>();
        if (!r || r->design_set != s->design_set) continue;
        // A stuff from the list lights the slots of its kind if the design bears its rarity: with
        // max_rare 3, rarity 3 lights them and rarity 4 none. A placed stuff lights its own slot
        // alone.
        const bool lit = fromList ? (_selectDesignVO && _selectDesignVO->max_rare >= s->rare)
                                  : (!r->role_item_id.isEmpty() && static_cast<std::int32_t>(r->index) == cell->index);
        if (!lit) continue;
        const auto slot = static_cast<std::int32_t>(i);
        if (auto c = slotCell(slot)) c->setGlowing(true);
        _glowing.push_back(slot);
    }
}

// Hover tips are off while a stuff is dragged. They come back at the release if the tab is still
// shown, so a release after reset hooks up nothing on a closed tab.
void ShipCreateTab::clearMouseEvent(bool dragging) {
    if (dragging) {
        _listeners.off(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::itemMouseOverHandler);
        _listeners.off(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::itemMouseOutHandler);
        _listeners.off(*_stuffList, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::stuffOverHandler);
        _listeners.off(*_stuffList, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::stuffOutHandler);
    } else if (_shown) {
        _listeners.on(*_list, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::itemMouseOverHandler);
        _listeners.on(*_list, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::itemMouseOutHandler);
        _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OVER, this, &ShipCreateTab::stuffOverHandler);
        _listeners.on(*_stuffList, ListEvent::ITEM_ROLL_OUT, this, &ShipCreateTab::stuffOutHandler);
    }
    glow(dragging);
}

bool ShipCreateTab::checkPosition(const rt::Ref<StuffItem>& cell, bool fromList) {
    auto s = cell->data().as<ItemStuffVO>();
    if (!s || !_stuffArray) return false;
    for (std::int32_t i = 0; i < _imgList->numChildren(); ++i) {
        auto c = rt::as<ShipStuffItem>(_imgList->getChildAt(i));
        auto r = c ? c->data().as<ItemStuffVO>() : nullptr;
        if (!r || r->design_set != s->design_set) continue;
        // The pointer is read in the board list's own coordinates, the space its cells are laid
        // out in.
        if (!utils::CellDrag::hit(*c, _imgList->mouseX(), _imgList->mouseY())) continue;
        // A placed stuff leaves the current slot alone, since mouseUpHandler still needs the slot
        // it came from.
        if (fromList) _currentStuffDesition = c;
        return true;
    }
    return false;
}

bool ShipCreateTab::dropOnSlot(const rt::Ref<StuffItem>& cell, std::int32_t index) {
    auto s = cell ? cell->data().as<ItemStuffVO>() : nullptr;
    auto target = slotCell(index);
    auto r = target ? target->data().as<ItemStuffVO>() : nullptr;
    // A wrong kind or a slot without a cell is refused without a message; the two refusals below
    // give one.
    if (!s || !r || r->design_set != s->design_set) return false;
    if (!_selectDesignVO || !_selectDesignVO->available) {
        tip(lang(u"380071"));
        return false;
    }
    if (s->rare > _selectDesignVO->max_rare) {
        tip(lang(u"380086"));
        return false;
    }
    _currentStuffItem = cell;
    _currentStuffDesition = target;
    // The order matters: the records and amounts change first, the stuff is shown from the cell's
    // data next, and then the list is rebuilt from the new amounts. The weight comes last because
    // it reads the stuff shown.
    setStuffArray();
    setStuffDesitionItem();
    setStuffDesition();
    html(stuffWeightText, getCurrentWeightByAllStuffs());
    return true;
}

void ShipCreateTab::mouseUpHandler(rt::MouseEvent&) {
    auto cell = _currentStuffItem.lock();
    _dragListeners.clear();
    // If the cell is gone or is not the one being dragged, the release just restores the tips and
    // clears the glow.
    if (!cell || _drag.cell() != cell) {
        clearMouseEvent(false);
        return;
    }
    _drag.release(*this, {});
    clearMouseEvent(false);
    const bool fromList = _stuffList->contains(cell.get());
    const bool onTab = !fromList && cell->parent().get() == this;
    const bool over = checkPosition(cell, fromList);
    auto goHome = [this, &cell] {
        for (std::int32_t i = 0; i < _stuffList->numChildren() && i < static_cast<std::int32_t>(_homes.size()); ++i)
            if (_stuffList->getChildAt(i).get() == cell.get())
                utils::CellDrag::returnHome(cell, std::trunc(_homes[i].first), std::trunc(_homes[i].second));
    };
    bool renew = true;
    if (fromList) {
        if (!over) {
            goHome();
        } else if (!_selectDesignVO || !_selectDesignVO->available) {
            goHome();
            tip(lang(u"380071"));
            // A refused drop changes nothing on the board, so the weight text need not be written
            // again.
            renew = false;
        } else if (_selectDesignVO->max_rare >= cell->data().as<ItemStuffVO>()->rare) {
            setStuffArray();
            setStuffDesitionItem();
            setStuffDesition();
        } else {
            goHome();
            tip(lang(u"380086"));
            renew = false;
        }
    } else if (onTab) {
        auto own = _currentStuffDesition.lock();
        if (over && own && own->slotIndex() == cell->index) {
            // checkPosition accepts a slot of the stuff's kind, not just its own, so a placed
            // stuff let go over another such slot also returns to where it was. Let go elsewhere,
            // it leaves the board.
            utils::CellDrag::returnHome(cell, _imgList->x() + own->x(), _imgList->y() + own->y());
        } else {
            removeStuffArray();
        }
    } else if (over) {
        // The cell is neither in the list nor on the tab here, so nothing is placed and the list
        // is just built anew.
        setStuffDesition();
    } else {
        renew = false;
    }
    if (renew) html(stuffWeightText, getCurrentWeightByAllStuffs());
    guide::GuideManager::getInstance()->checkData();
}

rt::Ref<rt::Point> ShipCreateTab::getShipStuffItemPoint() {
    const auto& guide = guide::GuideManager::getInstance();
    const auto& target = guide->currentGuideTarget();
    if (!target || target->tab != common::WindowName::SHIPYARD_SHIP_CREATE_TAB) return nullptr;
    // Both the guide's target and the panel now open have to be this tab, or the arrow would point
    // into a tab that is not in view.
    if (_main->nowPanelName() != common::WindowName::SHIPYARD_SHIP_CREATE_TAB) return nullptr;
    auto cell = _currentStuffItem.lock();
    if (!_selectDesignVO || !cell) return nullptr;
    auto s = cell->data().as<ItemStuffVO>();
    if (s && _stuffArray)
        for (std::size_t i = 0; i < _stuffArray->length(); ++i) {
            auto r = _stuffArray->get(i).as<ItemStuffVO>();
            if (!r || !r->role_item_id.isEmpty() || r->design_set != s->design_set) continue;
            if (auto c = slotCell(static_cast<std::int32_t>(i))) {
                // The top centre of the cell, turned into stage coordinates: a list at 40, a cell
                // at 60 and a width of 50 give x 125 within the tab.
                auto p = rt::make<rt::Point>(
                    localToGlobal(rt::Point(_imgList->x() + c->x() + c->width() / 2, _imgList->y() + c->y())));
                guide->guideOperate(p, u"040204", 3, 2);
            }
            // The first empty slot of the kind ends the search, even when it has no cell to point
            // at. Null tells mouseDownHandler that there is no arrow left for it to place.
            return nullptr;
        }
    return getStuffPoint();
}

}  // namespace game::module::shipyard::create
