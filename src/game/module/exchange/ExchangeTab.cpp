/*
 * Lets the player stage sales and purchases at the current harbour and send them as one deal.
 * Exchange information from the model is cloned into _vo and split into working lists; clicks move
 * goods between those lists, and each move goes through rebuildCargoes and review, which redraw
 * the boxes and end in total for the sums. The staging stays local until onDealBtn sends it
 * through requestFun. The one-click sell and buy buttons drop the staging first and post their own
 * events. Separate model bindings drive the trade tokens and the count-down to the next refresh.
 */
#include "game/module/exchange/ExchangeTab.h"

#include <algorithm>

#include "com/norrik/utils/MyDisplayObject.h"
#include "game/common/AppConfig.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/events/exchange/ExchangeAutoPurchaseEvent.h"
#include "game/events/exchange/ExchangeAutoSellEvent.h"
#include "game/events/exchange/ExchangeAutoTradeEvent.h"
#include "game/events/exchange/ExchangeGetInfoEvent.h"
#include "game/events/exchange/ExchangeTradeEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/exchange/NewSeaExchangeRolePanel.h"
#include "game/module/exchange/TradeMath.h"
#include "game/module/exchange/exchange/ExchangeTipPanel.h"
#include "game/module/exchange/exchange/GoodsBox.h"
#include "game/module/exchange/exchange/ShipGoodsBox.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/Log.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/ExchangeInfoVO.h"
#include "game/vo/exchange/ExchangeTradeItemVO.h"
#include "game/vo/exchange/ExchangeTradeVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Point.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"

namespace game::module::exchange {

// These names are how config.build finds the members to fill. The class does not assign them
// itself, yet uses them without null checks, so a part left out here would be unfilled when first
// touched.
RT_DEFINE_CLASS(ExchangeTab, "game.module.exchange.ExchangeTab") {
    c.var(u"_cargoNum", &ExchangeTab::_cargoNum)
        .var(u"_totalIn", &ExchangeTab::_totalIn)
        .var(u"_leftCoins", &ExchangeTab::_leftCoins)
        .var(u"_totalOut", &ExchangeTab::_totalOut)
        .var(u"_profit", &ExchangeTab::_profit)
        .var(u"_limitNum", &ExchangeTab::_limitNum)
        .var(u"newSeaRole", &ExchangeTab::newSeaRole)
        .var(u"_refreshLeftTimeText", &ExchangeTab::_refreshLeftTimeText)
        .var(u"_autoExchangeBtn", &ExchangeTab::_autoExchangeBtn)
        .var(u"_dealOkbtn", &ExchangeTab::_dealOkbtn)
        .var(u"_allSellBtn", &ExchangeTab::_allSellBtn)
        .var(u"_allPurchaseBtn", &ExchangeTab::_allPurchaseBtn)
        .var(u"_backUpbtn", &ExchangeTab::_backUpbtn)
        .var(u"_resetBtn", &ExchangeTab::_resetBtn)
        .var(u"clearToken", &ExchangeTab::clearToken);
}

using common::lang;
using utils::StringUtil;
using vo::exchange::CargolItemVO;
using vo::exchange::ExchangeInfoVO;
using vo::exchange::ExchangeTradeItemVO;
using vo::exchange::SpecialItemVO;
using vo::main::CoolDownSimpleVO;

namespace {

rt::String decimal(std::int64_t v) { return rt::String::fromUtf8(std::to_string(v)); }

void post(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_EXCHANGE, e); }

const rt::Ref<vo::main::CoolDownVO>& coolDownVO() { return model::MainModelLocator::getInstance()->coolDown; }

rt::String orNull(const rt::String& s) { return s.isEmpty() ? rt::String(u"null") : s; }

}  // namespace

// Builds the parts and binds the model but attaches no click handlers; startup does that and reset
// undoes it, so one tab object serves repeated openings.
ExchangeTab::ExchangeTab() {
    setName(u"exchangeTab");
    using Kind = ui::Layout::Kind;
    config = ui::Layout::of(common::Constants::UIC_EXCHANGE(), u"exchangeTab");
    config.build(*this, *this, {Kind::DisplayObject, Kind::StaticText, Kind::Text, Kind::Button});
    newSeaRole->setHtmlText(lang(u"1500138"));
    newSeaRole->setVisible(false);
    _refreshLeftTimeText->setVisible(false);
    clearToken->setVisible(false);
    _harborGoods = config.place(rt::make<rt::Sprite>(), u"harborGoods", *this, u"_harborGoods");
    _shipsGoods = config.place(rt::make<rt::Sprite>(), u"shipsGoods", *this, u"_shipsGoods");
    // Without the pager's style the cargo list shows its first page only.
    try {
        _page = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipsGoodsPage", *this, u"_page");
    } catch (const std::exception& e) {
        utils::Log::print(this, rt::String::fromUtf8(e.what()));
    }
    _main = model::MainModelLocator::getInstance()->main;
    _style3 = ui::Layout::of(common::Constants::UIC_GAME_UI(), u"cdList/normal").json(u"style3");

    // Of the four bindings just this one is switched with the tab's visibility, through the handle
    // kept here. The count-down, role and cool-down handlers go on running while the tab is
    // hidden, so they must not rely on startup having run.
    _bindExchangeInfo = _bindings.setter(_main, u"exchangeInfoVO", this, &ExchangeTab::exchangeInfoUpdate);
    _bindExchangeInfo->unbind();
    _bindings.setter(_main, u"refreshLeftSeconds", this, &ExchangeTab::exchangeLeftTimeUpdate);
    _bindings.setter(_main, u"role", this, &ExchangeTab::roleUpdate);
    _bindings.setter(coolDownVO(), u"exchange", this, &ExchangeTab::exchangeCDChange);
}

// ---- showing and hiding ----------------------------------------------------------------

void ExchangeTab::startup() {
    GameSprite::startup();
    // Asks for fresh information on each opening; the answer comes back as a change of the model.
    post(rt::make<events::exchange::ExchangeGetInfoEvent>());
    _listeners.clear();
    _listeners.on(*_autoExchangeBtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onAutoExchangeBtn);
    _listeners.on(*_resetBtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onResetClick);
    _listeners.on(*_backUpbtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onCloseBtn);
    _listeners.on(*_dealOkbtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onDealBtn);
    _listeners.on(*_allSellBtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onAllSellBtn);
    _listeners.on(*_allPurchaseBtn, rt::MouseEvent::CLICK, this, &ExchangeTab::onAllPurchaseBtn);
    _listeners.on(*clearToken, rt::MouseEvent::CLICK, this, &ExchangeTab::click_clearToken);
    // The record may have been set before this opening, so the tokens are drawn from it now; a
    // null record is ignored.
    exchangeCDChange(rt::Value(coolDownVO()->exchange()));
    reviewOKBtn();
    // No pager without its style (see the constructor).
    if (_page) _listeners.on(*_page, events::core::PageEvent::FLIP, this, &ExchangeTab::pageChange);
    _bindExchangeInfo->bind();
    if (model::MainModelLocator::getInstance()->isNewSea()) {
        newSeaRole->setVisible(true);
        _listeners.on(*newSeaRole, rt::MouseEvent::CLICK, this, &ExchangeTab::showNewSeaRole);
    }
}

// Undoes startup: the binding is cut, the staging dropped, the timer stopped and the button
// handlers removed. _vo and the drawn boxes stay until the next exchangeInfoUpdate replaces them.
void ExchangeTab::reset() {
    GameSprite::reset();
    if (exchange::ExchangeTipPanel::exists()) exchange::ExchangeTipPanel::getInstance()->removeEvent();
    _bindExchangeInfo->unbind();
    post(rt::make<mvc::control::MvcEvent>(CLOSE_NOTICE));
    _sellArray.clear();
    _buyArray.clear();
    stopTimer();
    _listeners.clear();
    _refreshLeftTime = 0;
    _refreshLeftTimeText->setVisible(false);
    newSeaRole->setVisible(false);
    // The guide's exchange step waits for the tab to close before it points again.
    guide::GuideManager::getInstance()->canShowGuide = true;
}

// ---- new exchange information and drawing ----------------------------------------------

void ExchangeTab::exchangeInfoUpdate(const rt::Value& value) {
    const auto info = value.as<ExchangeInfoVO>();
    if (!info) return;
    // Staging changes amounts inside the records, so the tab works on a clone and leaves the
    // model's own object for onResetBtn to start over from.
    _vo = info->clone();
    if (!_vo) return;
    _specialties.clear();
    _shipCargoes.clear();
    _hots.clear();
    // Entries that are null or of another type are skipped here and in the two loops below, so the
    // later code can use most list members without a test.
    for (std::size_t i = 0; _vo->specialties && i < _vo->specialties->length(); ++i)
        if (auto g = _vo->specialties->get(i).as<SpecialItemVO>()) _specialties.push_back(g);
    const auto cargo = _vo->cargoes();
    for (std::size_t i = 0; cargo && i < cargo->length(); ++i)
        if (auto c = cargo->get(i).as<CargolItemVO>()) _shipCargoes.push_back(c);
    for (std::size_t i = 0; _vo->hots && i < _vo->hots->length(); ++i)
        if (auto h = _vo->hots->get(i).as<vo::exchange::HotsItemVO>()) _hots.push_back(h);
    // The staged lines were made from the previous records, so new information drops them; an
    // update in the middle of staging starts the player over.
    _buyArray.clear();
    _sellArray.clear();
    _cargoes = _shipCargoes;
    if (_page) {
        _page->setPageNum(static_cast<std::uint32_t>(_cargoes.size()), PAGE_SIZE);
        if (_page->currentPage() == 0) _page->setCurrentPage(1);
    }
    review();
    guide::GuideExchangeManager::getInstance()->guideExchangeTab();
}

// Redraws both sides from the lists. Listeners go before the boxes they hang on, then the old
// boxes are removed and new ones made, and total finishes with sums that match the lists. This
// also runs from inside a box's own click handler, so nothing after the staging call there may
// rely on the clicked box.
void ExchangeTab::review() {
    _boxListeners.clear();
    _goodsBoxes.clear();
    _shipBoxes.clear();
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harborGoods);
    com::norrik::utils::MyDisplayObject::removeAllChildren(_shipsGoods);
    // Ascending scale; equal scales keep their order here.
    std::stable_sort(_specialties.begin(), _specialties.end(),
                     [](const auto& a, const auto& b) { return a->scale < b->scale; });
    const bool hover = !common::AppConfig::isApp();
    // Goods beyond MAX_IN_COLUMN are not drawn; after the sort those are the ones with the highest
    // scale.
    for (std::size_t i = 0; i < std::min(_specialties.size(), exchange::GoodsBox::MAX_IN_COLUMN); ++i) {
        const auto goods = _specialties[i];
        auto box = rt::make<exchange::GoodsBox>();
        box->setName(rt::String::fromUtf8("goodsBox" + std::to_string(i)));
        if (const auto& skin = box->skin()) {
            // The handler holds the goods weakly, so it does not keep a replaced record alive. A
            // successful lock gives a strong reference for the length of the call, which matters
            // because the call rebuilds the lists.
            const auto weakGoods = rt::Weak<SpecialItemVO>(goods);
            _boxListeners.add(*skin, rt::MouseEvent::CLICK, rt::weakly(this, [this, weakGoods](rt::Event&) {
                                  if (auto g = weakGoods.lock()) stagePurchase(g);
                              }));
            if (hover) {
                _boxListeners.add(*box, rt::MouseEvent::MOUSE_OVER, rt::weakly(this, [this, weakGoods](rt::Event&) {
                                      if (auto g = weakGoods.lock()) goodsOver(g);
                                  }));
                _boxListeners.add(*box, rt::MouseEvent::MOUSE_OUT, rt::weakly(this, [this](rt::Event&) { tipOut(); }));
            }
        }
        // Two columns with steps of 145 across and 60 down: index 0 lands at 0,0, index 1 at 145,0
        // and index 5 at 145,120.
        box->setX(i % 2 == 0 ? 0 : 145);
        box->setY(60.0 * static_cast<double>(i / 2));
        box->setData(rt::Value(goods));
        _harborGoods->addChild(box);
        _goodsBoxes.push_back(box);
    }
    // Without a pager, or with its page still 0, page 1 is used; subtracting 1 from page 0 would
    // give a huge first index.
    const std::int32_t current = _page ? std::max(1, _page->currentPage()) : 1;
    const std::size_t first = static_cast<std::size_t>(current - 1) * PAGE_SIZE;
    // A page that starts beyond the list gives an empty range; the unsigned subtraction would
    // otherwise wrap round. With two lines left for the last page, end is first + 2.
    const std::size_t end = first < _cargoes.size() ? first + std::min<std::size_t>(PAGE_SIZE, _cargoes.size() - first)
                                                    : first;
    for (std::size_t j = first; j < end; ++j) {
        const auto line = _cargoes[j];
        auto box = rt::make<exchange::ShipGoodsBox>();
        box->setName(rt::String::fromUtf8("shipGoodsBox" + std::to_string(j - first)));
        if (const auto& skin = box->skin()) {
            // Staged and held lines share this handler; touchCargo tells them apart by the staged
            // flag.
            const auto weakLine = rt::Weak<CargolItemVO>(line);
            _boxListeners.add(*skin, rt::MouseEvent::CLICK, rt::weakly(this, [this, weakLine](rt::Event&) {
                                  if (auto l = weakLine.lock()) touchCargo(l);
                              }));
            if (hover) {
                _boxListeners.add(*box, rt::MouseEvent::MOUSE_OVER, rt::weakly(this, [this, weakLine](rt::Event&) {
                                      if (auto l = weakLine.lock()) cargoOver(l);
                                  }));
                _boxListeners.add(*box, rt::MouseEvent::MOUSE_OUT, rt::weakly(this, [this](rt::Event&) { tipOut(); }));
            }
        }
        box->setX((j - first) % 2 == 0 ? 0 : 145);
        box->setY(60.0 * static_cast<double>((j - first) / 2));
        const bool hot = std::any_of(_hots.begin(), _hots.end(), [&](const auto& h) { return h && h->id == line->id; });
        box->setData(rt::Value(line), _vo ? _vo->profit_multiply : 0, hot);
        _shipsGoods->addChild(box);
        _shipBoxes.push_back(box);
    }
    total();
}

// ---- staging --------------------------------------------------------------------------

std::int64_t ExchangeTab::getCargoesNum() const {
    // Held and staged amounts both take hold space: 300 held and 50 staged count as 350. Goods
    // staged for sale have left _shipCargoes, so staging a sale frees room for purchases.
    std::int64_t n = 0;
    for (const auto& c : _shipCargoes) n += c->amount;
    for (const auto& c : _buyArray) n += c->amount;
    return n;
}

// Takes as much of one goods as is offered and fits, then hands a cargo line marked as staged to
// addToShip. With no goods, nothing offered or a full hold it returns without a redraw.
void ExchangeTab::stagePurchase(const rt::Ref<SpecialItemVO>& goods) {
    if (!goods || !_vo) return;
    const std::int64_t offered = TradeMath::offered(*goods);
    const std::int64_t used = getCargoesNum();
    const std::int64_t spaces = _vo->cargo_spaces;
    if (offered <= 0 || used >= spaces) return;
    // With 100 spaces, 90 used and 25 offered, 25 + 90 is above 100, so the amount falls to 10;
    // with 60 used the full 25 goes in.
    std::int64_t amount = offered;
    if (amount + used > spaces) {
        amount = spaces - used;
        goods->max_quantity = static_cast<std::int32_t>(goods->max_quantity - amount);
    } else {
        goods->max_quantity = static_cast<std::int32_t>(goods->quantity);
    }
    auto line = rt::make<CargolItemVO>();
    line->id = goods->id;
    line->price = goods->price;
    line->title = goods->title;
    line->name = goods->name;
    line->category = goods->category;
    line->introduction = goods->introduction;
    line->amount = static_cast<std::int32_t>(amount);
    // touchCargo reads this flag, so a later click takes the line back out of the purchases
    // instead of staging a sale.
    line->staged = true;
    addToShip(line);
}

// _buyArray holds one line per goods name: staging 10 and later 15 of the same goods gives one
// line of 25, which a single click takes back whole.
void ExchangeTab::addToShip(const rt::Ref<CargolItemVO>& line) {
    const auto same = std::find_if(_buyArray.begin(), _buyArray.end(), [&](const auto& b) { return b->name == line->name; });
    if (same != _buyArray.end())
        (*same)->amount += line->amount;
    else
        _buyArray.push_back(line);
    rebuildCargoes();
}

void ExchangeTab::touchCargo(const rt::Ref<CargolItemVO>& line) {
    if (!line) return;
    if (line->staged)
        delToShip(line);
    else
        delToSource(line);
}

void ExchangeTab::delToShip(const rt::Ref<CargolItemVO>& line) {
    // line and the entry found below can be the same object, so the amount is read before the
    // subtraction changes it.
    const std::int32_t amount = line->amount;
    const auto same = std::find_if(_buyArray.begin(), _buyArray.end(), [&](const auto& b) { return b->name == line->name; });
    if (same != _buyArray.end()) {
        (*same)->amount -= amount;
        if ((*same)->amount <= 0) _buyArray.erase(same);
    }
    const auto goods =
        std::find_if(_specialties.begin(), _specialties.end(), [&](const auto& g) { return g->name == line->name; });
    if (goods != _specialties.end()) (*goods)->max_quantity += amount;
    rebuildCargoes();
}

// Stages the sale of a whole held line: its amount moves into _sellArray and the line leaves the
// cargo list. A single sale has no way back from here; onResetBtn drops the staging as a whole.
void ExchangeTab::delToSource(const rt::Ref<CargolItemVO>& line) {
    const std::int32_t amount = line->amount;
    const auto same =
        std::find_if(_shipCargoes.begin(), _shipCargoes.end(), [&](const auto& c) { return c->name == line->name; });
    if (same != _shipCargoes.end()) {
        (*same)->amount -= amount;
        if ((*same)->amount <= 0) _shipCargoes.erase(same);
        addToSell(line, amount);
    }
    rebuildCargoes();
}

// _sellArray holds at most one record per goods id. A new record copies price and cost, because
// dealTotals works from these records after the line has left the cargo.
void ExchangeTab::addToSell(const rt::Ref<CargolItemVO>& line, std::int32_t amount) {
    for (const auto& s : _sellArray)
        if (s->commodity_id == line->id) {
            s->amount = static_cast<std::uint32_t>(amount);
            return;
        }
    auto s = rt::make<ExchangeTradeItemVO>();
    s->commodity_id = line->id;
    s->price = line->price;
    s->cost = line->cost;
    s->amount = static_cast<std::uint32_t>(amount);
    _sellArray.push_back(s);
    reviewOKBtn();
}

// Staged purchases come before held cargo in the drawn order. The pager learns the new count
// before review reads its current page.
void ExchangeTab::rebuildCargoes() {
    _cargoes = _buyArray;
    _cargoes.insert(_cargoes.end(), _shipCargoes.begin(), _shipCargoes.end());
    if (_page) {
        _page->setPageNum(static_cast<std::uint32_t>(_cargoes.size()), PAGE_SIZE);
        if (!_cargoes.empty() && _page->currentPage() == 0) _page->setCurrentPage(1);
    }
    review();
}

// Shows what the staged deal would do to the player's coins. A missing role or missing information
// counts as 0, since roleUpdate can call this before either has arrived.
void ExchangeTab::total() {
    const double coins = _main && _main->role() ? _main->role()->coins : 0;
    const auto t = TradeMath::dealTotals(_sellArray, _buyArray, _vo ? _vo->profit_multiply : 0,
                                         static_cast<std::int64_t>(coins));
    _leftCoins->setHtmlText(decimal(t.coinsLeft));
    _totalIn->setHtmlText(decimal(t.income));
    _totalOut->setHtmlText(decimal(t.cost));
    // A bonus below 1 is left out of the text; profit 500 with bonus 50 shows 500 followed by
    // (+50) in green.
    if (t.bonus < 1)
        _profit->setHtmlText(decimal(t.profit));
    else
        _profit->setHtmlText(decimal(t.profit) + u"<font color='#009900'> (+" + decimal(t.bonus) + u") </font>");
    _cargoNum->setHtmlText(decimal(getCargoesNum()) + u"/" + decimal(_vo ? _vo->cargo_spaces : 0));
    reviewOKBtn();
}

// A deal needs at least one staged sale or purchase, so the button is disabled while both lists
// are empty.
void ExchangeTab::reviewOKBtn() {
    _dealOkbtn->setEnabled(!_sellArray.empty() || !_buyArray.empty());
}

void ExchangeTab::roleUpdate(const rt::Value&) { total(); }

// Puts a fresh clone of the model's information back into the model. The change comes round
// through the bound exchangeInfoUpdate, which drops the staging; it relies on that binding being
// on, and reset switches it off.
void ExchangeTab::onResetBtn(rt::MouseEvent*) {
    if (!_main || !_main->exchangeInfoVO()) return;
    _main->exchangeInfoVO(_main->exchangeInfoVO()->clone());
}

void ExchangeTab::pageChange(events::core::PageEvent& e) {
    _page->setCurrentPage(e.currentPage);
    review();
}

// ---- the deal -------------------------------------------------------------------------

rt::Ref<CoolDownSimpleVO> ExchangeTab::tradeRecord() const {
    const auto& cd = coolDownVO();
    // Without cool-down data the caller gets an empty record that belongs to no model; otherwise a
    // missing trade record is created in the model, so later calls share it.
    if (!cd) return rt::make<CoolDownSimpleVO>();
    if (!cd->exchange()) cd->exchange(rt::make<CoolDownSimpleVO>());
    return cd->exchange();
}

std::uint32_t ExchangeTab::harborId() const { return _main && _main->role() ? _main->role()->harbor_id : 0; }

// Chooses how the staged deal meets the trade cool-down. Purchases go through checkCDDO with
// requestFun as its callback, except during a harbour celebration, when they are sent at once with
// autoCD false. A deal of sales alone skips that check and passes the result of hasCD as autoCD.
void ExchangeTab::onDealBtn(rt::MouseEvent&) {
    const auto record = tradeRecord();
    if (!_buyArray.empty()) {
        if (_main && _main->harbor() && _main->harbor()->isCelebration) {
            requestFun(false);
            return;
        }
        common::CDRequestManager::getInstance()->checkCDDO(lang(u"1500100"), record, 0, CoolDownSimpleVO::TRADE_TYPE,
                                                           vo::main::firstQueueOrdinal(record),
                                                           rt::weakly(this, &ExchangeTab::requestFun), true);
        return;
    }
    requestFun(common::CDRequestManager::getInstance()->hasCD(record, 0, CoolDownSimpleVO::TRADE_TYPE));
}

// Turns the staging into one request. Sell records go in as they are, while purchases are cargo
// lines and have to be reduced to id, amount and price. The staging is not cleared here; new
// exchange information does that.
void ExchangeTab::requestFun(bool autoCD) {
    auto deal = rt::make<vo::exchange::ExchangeTradeVO>();
    for (const auto& s : _sellArray) deal->sell->push(rt::Value(s));
    for (const auto& b : _buyArray) {
        auto p = rt::make<ExchangeTradeItemVO>();
        p->amount = static_cast<std::uint32_t>(b->amount);
        p->commodity_id = b->id;
        p->price = b->price;
        deal->purchase->push(rt::Value(p));
    }
    post(rt::make<events::exchange::ExchangeTradeEvent>(deal, autoCD));
}

// ---- one-click trades and tokens -------------------------------------------------------

void ExchangeTab::onAllSellBtn(rt::MouseEvent&) {
    // The staging is dropped first, so that the count below is about the cargo held and not about
    // goods staged for purchase or sale.
    onResetBtn();
    if (getCargoesNum() != 0)
        post(rt::make<events::exchange::ExchangeAutoSellEvent>(harborId()));
    else
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1500120")), u"");
}

void ExchangeTab::onAllPurchaseBtn(rt::MouseEvent&) {
    onResetBtn();
    // At least one free space is needed: with 100 spaces, 99 carried gives 100 and passes, while
    // 100 carried gives 101 and shows the message.
    if (!_vo || getCargoesNum() + 1 > static_cast<std::int64_t>(_vo->cargo_spaces)) {
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"1500119")), u"");
        return;
    }
    const auto record = tradeRecord();
    if (_main && _main->harbor() && _main->harbor()->isCelebration) {
        post(rt::make<events::exchange::ExchangeAutoPurchaseEvent>(harborId(), false));
        return;
    }
    common::CDRequestManager::getInstance()->checkCDDO(lang(u"1500100"), record, 0, CoolDownSimpleVO::TRADE_TYPE,
                                                       vo::main::firstQueueOrdinal(record),
                                                       rt::weakly(this, &ExchangeTab::requestAutoFun), true);
}

void ExchangeTab::requestAutoFun(bool autoCD) {
    post(rt::make<events::exchange::ExchangeAutoPurchaseEvent>(harborId(), autoCD));
}

// Posts at once, without dropping the staging or checking the cool-down here.
void ExchangeTab::onAutoExchangeBtn(rt::MouseEvent&) {
    post(rt::make<events::exchange::ExchangeAutoTradeEvent>(harborId()));
}

void ExchangeTab::onCloseBtn(rt::MouseEvent&) { post(rt::make<events::core::CloseEvent>(events::core::CloseEvent::CLOSE)); }

void ExchangeTab::showNewSeaRole(rt::MouseEvent&) { NewSeaExchangeRolePanel::showPanel(); }

// Redraws the token count, its tip and the buy link, and keeps the record for the purchase panel
// that click_clearToken opens.
void ExchangeTab::exchangeCDChange(const rt::Value& value) {
    const auto record = value.as<CoolDownSimpleVO>();
    if (!record) return;
    _coolDownSimpleVO = record;
    _limitNum->setHtmlText(StringUtil::substitute(decimal(record->tokens) + u"/" + decimal(record->token_total),
                                              std::vector<rt::Value>{}));
    const auto resume = utils::TimeUtil::getTimeStringByMinute(static_cast<std::int32_t>(record->token_resume_secs));
    if (record->token_extra_resumes != 0) {
        _limitNum->setToolTip(lang(u"1500129") +
                                  StringUtil::substitute(lang(u"1500118"), resume, record->token_extra_resumes));
    } else {
        utils::ToolTipUtil::getInstance(self<rt::DisplayObject>())
            ->setToolTip(StringUtil::substitute(lang(u"1500126"), resume));
    }
    // The link needs a token total, a price and no tokens left: 0 of 20 at price 5 shows it, 1 of
    // 20 does not.
    const bool buy = record->token_total != 0 && record->token_price != 0 && record->tokens == 0;
    clearToken->setVisible(buy);
    // The text's width changes with the count, so the link is placed after the text is set: a text
    // at x 100 and 40 wide puts it at 145.
    if (buy) clearToken->setX(_limitNum->x() + _limitNum->textWidth() + 5);
}

void ExchangeTab::click_clearToken(rt::MouseEvent&) {
    gameUI::BuyTokenPanel::showPanel(
        rt::make<events::role::PurchaseTokenEvent>(lang(u"1500100"), CoolDownSimpleVO::TRADE_TYPE, _coolDownSimpleVO, 1));
}

// ---- the refresh count-down -------------------------------------------------------------

void ExchangeTab::exchangeLeftTimeUpdate(const rt::Value& value) {
    const std::int32_t seconds = rt::toInt32(value);
    if (seconds != 0)
        updateRefreshTime(seconds);
    else
        _refreshLeftTimeText->setVisible(false);
}

// _timerOn guards the removal, so a second stop does nothing.
void ExchangeTab::stopTimer() {
    if (!_timerOn) return;
    _timerOn = false;
    _clockKeys.remove(getKey(), rt::TimerEvent::TIMER, this, &ExchangeTab::onTimer);
}

// A listener is added when the clock is not yet running; otherwise just the seconds are replaced,
// so repeated updates do not stack up listeners.
void ExchangeTab::updateRefreshTime(std::int32_t seconds) {
    if (seconds < 1) {
        stopTimer();
        _refreshLeftTime = 0;
    } else {
        const auto& timers = utils::MyTimerManager::getInstance();
        if (!timers->hasEventListenerByKey(getKey()) || !_timerOn) {
            _clockKeys.add(getKey(), rt::TimerEvent::TIMER, this, &ExchangeTab::onTimer);
            _timerOn = true;
        }
        _refreshLeftTime = seconds;
    }
    reviewRefreshLeftTime();
}

// At zero or below this also ends the clock, so onTimer needs no end test of its own.
void ExchangeTab::reviewRefreshLeftTime() {
    if (_refreshLeftTime < 1) {
        stopTimer();
        _refreshLeftTime = 0;
        _refreshLeftTimeText->setVisible(false);
        return;
    }
    _refreshLeftTimeText->setHtmlText(lang(u"1500125") + utils::GameFormat::getTimeStringBySecond(_refreshLeftTime));
    _refreshLeftTimeText->setStyle(_style3);
    _refreshLeftTimeText->setVisible(true);
}

void ExchangeTab::onTimer(rt::Event&) {
    // The request goes out on the tick that takes the count from 1 to 0. Starting at 3, the ticks
    // leave 2, 1 and 0; the third posts, and then the text is hidden and the clock stopped.
    if (_refreshLeftTime == 1) post(rt::make<events::exchange::ExchangeGetInfoEvent>());
    --_refreshLeftTime;
    reviewRefreshLeftTime();
}

// ---- the guide's points and the tips -----------------------------------------------------

namespace {
// Gives a point on the button's top edge near its middle, in global coordinates: x 200 and width
// 80 give 200 + 40 - 4 = 236 before the conversion. The position is read as relative to the tab,
// so the button has to be its direct child.
rt::Ref<rt::Point> buttonPoint(const rt::DisplayObject& tab, const rt::Ref<components::Button>& b) {
    // The guide points at nothing where the document lacks the button.
    if (ui::Layout::missing(b)) return nullptr;
    return rt::make<rt::Point>(tab.localToGlobal(rt::Point(b->x() + b->width() / 2 - 4, b->y())));
}
}  // namespace

rt::Ref<rt::Point> ExchangeTab::getAutoSellBtnPoint() { return buttonPoint(*this, _allSellBtn); }
rt::Ref<rt::Point> ExchangeTab::getAutoPurchaseBtnPoint() { return buttonPoint(*this, _allPurchaseBtn); }

// Locked goods hide their title, category and introduction, and the text is filled from the scale
// instead; price and demands still show. Cost and margin are passed as 0 for goods on offer.
void ExchangeTab::goodsOver(const rt::Ref<SpecialItemVO>& goods) {
    const auto& tip = exchange::ExchangeTipPanel::getInstance();
    const bool locked = goods->limit == exchange::GoodsBox::LOCKED;
    const rt::String title = locked ? rt::String(u"???") : goods->title;
    const rt::String category = locked ? rt::String(u"?") : orNull(goods->category);
    const rt::String text = locked ? StringUtil::substitute(lang(u"1500227"), goods->scale) : goods->introduction;
    tip->setData(title, category, text, 0, goods->price, 0, u"", goods->demands,
                 static_cast<std::int32_t>(_vo ? _vo->profit_multiply : 0), goods->name, goods->tax, goods->tax_rate, 0);
    // The panel and its icon are shared between boxes, so the grey left by locked goods has to be
    // cleared for the next one.
    if (locked)
        exchange::GoodsBox::greyOut(tip->iconImg);
    else
        tip->iconImg->setFilters(rt::make<rt::Array>());
}

void ExchangeTab::cargoOver(const rt::Ref<CargolItemVO>& line) {
    const auto& tip = exchange::ExchangeTipPanel::getInstance();
    tip->setData(line->title, orNull(line->category), line->introduction, line->cost, line->price,
                 static_cast<std::int32_t>(static_cast<std::int64_t>(line->price) - line->cost), line->trend,
                 line->demands, static_cast<std::int32_t>(_vo ? _vo->profit_multiply : 0), line->name, line->tax,
                 line->tax_rate, line->demands_add);
    // goodsOver may have greyed this same icon, so its filters are cleared here too.
    tip->iconImg->setFilters(rt::make<rt::Array>());
}

void ExchangeTab::tipOut() {
    if (exchange::ExchangeTipPanel::exists()) exchange::ExchangeTipPanel::getInstance()->removeEvent();
}

}  // namespace game::module::exchange
