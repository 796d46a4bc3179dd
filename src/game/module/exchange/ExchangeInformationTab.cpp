/*
 * Shows the carried goods as a strip and, below it, the known harbours ordered by their price for
 * one of those goods. Opening the tab fills the strip and posts a request; the answer arrives as a
 * model change in exchangeInformationVOChange, which draws the harbour list and remembers the
 * information. Selecting a cell then sorts that remembered information again without a new
 * request. The strip follows the model between startup and reset, while the harbour list's binding
 * lives as long as the tab.
 */
#include "game/module/exchange/ExchangeInformationTab.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/exchange/ExchangeInformationEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/HarborGoodsListItem.h"
#include "game/module/exchange/ShipGoodListItem.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/navigate/NavigateOpener.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "game/vo/exchange/ExchangeInformationVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"

namespace game::module::exchange {

// The class does not assign _backUpbtn itself; config.build finds it by the name registered here,
// and the constructor then dereferences it.
RT_DEFINE_CLASS(ExchangeInformationTab, "game.module.exchange.ExchangeInformationTab") {
    c.var(u"_backUpbtn", &ExchangeInformationTab::_backUpbtn);
}

using components::velmarComponents::List;
using components::velmarComponents::events::ListEvent;
using vo::exchange::CargolItemVO;
using vo::exchange::ExchangeInformationSimpleVO;

namespace {

void post(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE, e); }

// The harbour's price of that goods; none when the harbour does not quote it.
std::optional<std::uint32_t> priceOf(const rt::Ref<ExchangeInformationSimpleVO>& harbour, std::uint32_t goodsId) {
    // A missing harbour, a missing price table and an unlisted goods give nullopt instead of 0, so
    // the sort can tell no quote from a price of zero.
    if (!harbour || !harbour->cargolItemHashMap) return std::nullopt;
    const auto line = harbour->cargolItemHashMap->getValueByKey(rt::Value(goodsId)).as<CargolItemVO>();
    if (!line) return std::nullopt;
    return line->price;
}

}  // namespace

ExchangeInformationTab::ExchangeInformationTab() {
    setName(u"exchangeInformationTab");
    using Kind = ui::Layout::Kind;
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeInformationTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Button});
    _leftBtn = config.view(u"leftBtn", *this, u"_leftBtn");
    _rightBtn = config.view(u"rightBtn", *this, u"_rightBtn");
    _shipList = config.place(rt::make<List>(1, SHIP_CELLS, &ShipGoodListItem::staticClassInfo(), 0, 4), u"shipList",
                             *this, u"_shipList");
    const auto& main = model::MainModelLocator::getInstance()->main;
    _bindings.setter(main, u"exchangeInformationVO", this, &ExchangeInformationTab::exchangeInformationVOChange);
    // The handle is kept so startup and reset can switch this one binding; it is unbound at once
    // because the tab is not shown yet.
    _bindUtils = _bindings.setter(main, u"exchangeInfoVO", this, &ExchangeInformationTab::exchangeInfoUpdate);
    _bindUtils->unbind();
    // Without the scroll bar's skin the harbour list shows unscrolled.
    scrollBar = config.place(components::MyScrollBar::create(), u"scrollBar", *this, u"scrollBar");
    scrollBar->setHeight(config.integer(u"scrollHeight"),
                         static_cast<std::uint32_t>(config.entry(u"harborList").integer(u"lineHeight", 20)));
    backToOldSea = config.place(rt::make<display::GameTextField>(), u"backTo", *this, u"backToOldSea");
    backToOldSea->setColor(0);
    backToOldSea->setSelectable(false);
    backToOldSea->setMultiline(false);
    backToOldSea->setAutoSize(u"left");
    backToOldSea->setHtmlText(common::lang(u"1500141"));
    backToOldSea->setVisible(false);
    _listeners.on(*_backUpbtn, rt::MouseEvent::CLICK, this, &ExchangeInformationTab::onCloseBtn);
}

void ExchangeInformationTab::startup() {
    GameSprite::startup();
    // Called by hand so that information already in the model fills the strip without waiting for
    // its next change.
    exchangeInfoUpdate(rt::Value(model::MainModelLocator::getInstance()->main->exchangeInfoVO()));
    // Clearing first keeps a second startup without a reset from attaching these handlers twice.
    _shownListeners.clear();
    _shownListeners.on(*_shipList, ListEvent::ITEM_SELECTED, this, &ExchangeInformationTab::onShipListMouseClick);
    _shownListeners.on(*_shipList, ListEvent::ITEM_ROLL_OVER, this, &ExchangeInformationTab::onShipListMouseOver);
    _shownListeners.on(*_shipList, ListEvent::ITEM_ROLL_OUT, this, &ExchangeInformationTab::onShipListMouseOut);
    _shownListeners.on(*backToOldSea, rt::MouseEvent::CLICK, this, &ExchangeInformationTab::backtoOldSea);
    _bindUtils->bind();
}

// Unbinds before emptying the strip, so a hidden tab takes no new cargo. The remembered cargo and
// trade information are kept.
void ExchangeInformationTab::reset() {
    GameSprite::reset();
    _bindUtils->unbind();
    _shownListeners.clear();
    removeHarborList();
    _shipList->setData(nullptr);
    backToOldSea->setVisible(false);
}

void ExchangeInformationTab::exchangeInfoUpdate(const rt::Value& value) {
    const auto info = value.as<vo::exchange::ExchangeInfoVO>();
    if (!info) return;
    // With cargo, the strip starts at its first cell and a request for harbour prices goes out;
    // without cargo just the message appears.
    if (info->cargoesHashMap && info->cargoesHashMap->length() > 0) {
        _shipList->setData(info->cargoesHashMap);
        _shipList->setSelectedIndex(0);
        post(rt::make<events::exchange::ExchangeInformationEvent>());
        _exchangeInfoVO = info;
    } else {
        net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(u"1500127")), u"");
    }
}

void ExchangeInformationTab::exchangeInformationVOChange(const rt::Value& value) {
    const auto information = value.as<vo::exchange::ExchangeInformationVO>();
    if (!information) return;
    // New information is drawn sorted by the goods at index 0, then remembered so that a click on
    // the strip can sort it by another goods.
    setHarborGoodList(information, 0);
    _exchangeInformationVO = information;
    backToOldSea->setVisible(model::MainModelLocator::getInstance()->isNewSea());
}

// The null and parent checks let this run before the first list exists, or twice in a row.
void ExchangeInformationTab::removeHarborList() {
    if (_hirborList && _hirborList->parent()) _hirborList->parent()->removeChild(_hirborList);
}

void ExchangeInformationTab::setHarborGoodList(const rt::Ref<vo::exchange::ExchangeInformationVO>& value,
                                               std::uint32_t key) {
    // The old list goes first, so the early returns below leave none on screen.
    removeHarborList();
    if (!value || !value->arr()) return;
    std::vector<rt::Ref<ExchangeInformationSimpleVO>> harbours;
    for (std::size_t i = 0; i < value->arr()->length(); ++i) {
        const auto h = value->arr()->get(i).as<ExchangeInformationSimpleVO>();
        if (!h || !h->cargolItemHashMap || h->cargolItemHashMap->length() == 0) return;
        harbours.push_back(h);
    }
    // The goods sorted by: the cargo's goods at that index (the first harbour's when no cargo is held).
    std::optional<std::uint32_t> goodsId;
    // key is an index into the cargo, but harbours are compared by goods id, since the same index
    // in a harbour's own table may be another goods. If no id is found, the harbours stay in the
    // order received.
    const auto cargo = _exchangeInfoVO ? _exchangeInfoVO->cargoes() : nullptr;
    if (cargo && key < cargo->length()) {
        if (const auto line = cargo->get(key).as<CargolItemVO>()) goodsId = line->id;
    } else if (!harbours.empty() && key < static_cast<std::uint32_t>(harbours[0]->cargolItemHashMap->length())) {
        if (const auto line = harbours[0]->cargolItemHashMap->getValueByIndex(static_cast<int>(key)).as<CargolItemVO>())
            goodsId = line->id;
    }
    if (goodsId) {
        // Quoted prices come before missing ones: 120, none and 150 end as 150, 120, none. Two
        // harbours at 120 with ids 3 and 8 put 8 first.
        std::stable_sort(harbours.begin(), harbours.end(), [&](const auto& a, const auto& b) {
            const auto pa = priceOf(a, *goodsId), pb = priceOf(b, *goodsId);
            if (pa.has_value() != pb.has_value()) return pa.has_value();
            if (pa && *pa != *pb) return *pa > *pb;
            return a->harbor_id > b->harbor_id;
        });
        // The trade information keeps the last order.
        const auto arr = value->arr();
        // The indexes match because the loop above either kept every entry or returned.
        for (std::size_t i = 0; i < harbours.size(); ++i) arr->set(i, rt::Value(harbours[i]));
    }
    const auto config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeInformationTab");
    _hirborList = config.place(rt::make<List>(static_cast<std::int32_t>(harbours.size()), 1,
                                              &HarborGoodsListItem::staticClassInfo()),
                               u"harborList", *this, u"_hirborList");
    auto sorted = rt::make<utils::HashMap>();
    for (const auto& h : harbours) sorted->add(rt::Value(h));
    _hirborList->setData(sorted);
    // The list is a new object after each sort, so the bar has to be pointed at it again; it would
    // otherwise stay with the removed one.
    scrollBar->source(_hirborList);
}

void ExchangeInformationTab::onShipListMouseClick(ListEvent&) {
    const std::int32_t index = _shipList->selectedIndex();
    // A negative index is raised to 0 before the cast; -1 turned straight into an unsigned value
    // would be 4294967295.
    if (_exchangeInformationVO) setHarborGoodList(_exchangeInformationVO, static_cast<std::uint32_t>(std::max(0, index)));
    // exists is asked first, so that hiding a tip does not create the panel.
    if (exchange::ExchangeTipPanel::exists()) exchange::ExchangeTipPanel::getInstance()->removeEvent(rt::null);
}

// Fills the shared tip from the cell under the pointer. The margin is worked out in 64 bits
// because the price is unsigned: price 80 with cost 100 gives -20 instead of wrapping round. The
// last three arguments are 0, where ExchangeTab::cargoOver passes tax, tax rate and demands_add.
void ExchangeInformationTab::onShipListMouseOver(ListEvent& e) {
    const auto cell = e.data.as<components::velmarComponents::abstract::ItemRendererBase>();
    const auto line = cell ? cell->data().as<CargolItemVO>() : nullptr;
    if (!line) return;
    // An empty category shows as an empty category.
    exchange::ExchangeTipPanel::getInstance()->setData(
        line->title, line->category, line->introduction, line->cost, line->price,
        static_cast<std::int32_t>(static_cast<std::int64_t>(line->price) - line->cost), line->trend, line->demands,
        static_cast<std::int32_t>(_exchangeInfoVO ? _exchangeInfoVO->profit_multiply : 0), line->name, 0, 0, 0);
}

void ExchangeInformationTab::onShipListMouseOut(ListEvent&) {
    if (exchange::ExchangeTipPanel::exists()) exchange::ExchangeTipPanel::getInstance()->removeEvent(rt::null);
}

void ExchangeInformationTab::backtoOldSea(rt::MouseEvent&) { navigate::showNavigate(1); }

// The tab does not close the window itself; Exchange::onClose answers this event.
void ExchangeInformationTab::onCloseBtn(rt::MouseEvent&) {
    post(rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE));
}

}  // namespace game::module::exchange
