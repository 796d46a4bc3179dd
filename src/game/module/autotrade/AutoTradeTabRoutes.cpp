// The route tab's preview (profit, run time, the count-ups), its harbours and goods, and its buttons.
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeTabHelpers.h"

#include <cmath>

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"
#include "game/events/autotrade/CancelAutoTradeEvent.h"
#include "game/events/autotrade/PreviewAutoTradeEvent.h"
#include "game/events/autotrade/SetAutoTradeEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/exchange/exchange/GoodsBoxSimple.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Timer.h"
#include "rt/TimerEvent.h"
#include "rt/Weakly.h"
#include "rt/tween/TweenMax.h"

namespace game::module::autotrade {

using T = AutoTradeTab;
using common::lang;
using vo::autotrade::RouteVO;
using vo::harbor::HarborSimpleVO;
using namespace autotradetabhelpers;

namespace {

// Shows the figures and controls of a chosen or planned route and sends the player's orders as
// events to the autotrade module. review sets up the tab for either mode, which depends on whether
// selectRoute holds a route. Slot changes lead to a preview event, and onProfitUpdate and
// onRuntimeUpdate bring the figures on screen, at once or by a count-up. onClick checks an order
// step by step before sending it; gold routes first pass through AutoTrade::checkGoldRoute. The
// two CountUp members share the tab's _Profit, from which the daily profit is derived.
void send(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_AUTOTRADE, e); }

void closeAllWindows() {
    common::Common::ui()->closeAllWindow();
}

// A server's name shown as written in a field that takes markup.
rt::String escaped(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

// The harbour of that id in the player's harbours (null without).
rt::Ref<HarborSimpleVO> playerHarbor(std::uint32_t id) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbors = main ? rt::as<vo::harbor::HarborsVO>(main->harborsVO()) : nullptr;
    if (!harbors || !harbors->harborHashMap) return nullptr;
    return harbors->harborHashMap->getValueByKey(rt::Value(id)).as<HarborSimpleVO>();
}

}  // namespace

// ---- the preview ----

void AutoTradeTab::review() {
    const bool route = _autoTradeVO->selectRoute() != nullptr;
    autoCommissionBtn->setEnabled(!route);
    autoCommissionBtn->setVisible(!route);
    _checkBox->setVisible(!route);
    // More than a caption: onClick compares this label with id 200510 to tell setting a route from
    // cancelling one.
    commissionBtn->setLabel(lang(route ? u"200519" : u"200510"));
    _port1Btn->setVisible(!route);
    _port2Btn->setVisible(!route);
    // The start harbour is taken if a route with an id other than 0 has it at either end. Its name
    // is then left blank, although _currentStartHarbor stays set.
    bool taken = false;
    if (_currentStartHarbor && _autoTradeVO->routes()) {
        const auto& routes = _autoTradeVO->routes();
        for (int i = 0; i < routes->length(); ++i)
            if (auto r = routes->getValueByIndex(i).as<RouteVO>(); r && r->id != 0)
                taken = taken || r->harbor_start_id == _currentStartHarbor->harbor_id ||
                        r->harbor_target_id == _currentStartHarbor->harbor_id;
    }
    setText(port1Name, _currentStartHarbor && !taken ? escaped(_currentStartHarbor->title) : rt::String(u""));
    // A route on display can make its own start harbour count as taken, so the name blanked above
    // is put back.
    if (route && _autoTradeVO->selectRoute()->harbor_start_id != 0 && _currentStartHarbor)
        setText(port1Name, escaped(_currentStartHarbor->title));
    // Must follow the text, as the place is reckoned from its width: a name at x 100 with a text
    // 60 wide puts the button at 166.
    _port1Btn->setX(port1Name->x() + port1Name->textWidth() + 6);
    setText(port2Name, _currentTargetHarbor ? escaped(_currentTargetHarbor->title) : rt::String(u""));
    _port2Btn->setX(port2Name->x() + port2Name->textWidth() + 6);
    // Needs the final names and the new places of the port buttons.
    initBtnHandler();
    setShipAndPartnerPosition();
    guideAutoTrade();
}

// Asks for figures only while a route is planned and both harbours are known. A missing ship or
// captain does not hold the request back.
void AutoTradeTab::getPreviewData() {
    if (_autoTradeVO->selectRoute()) return;
    const rt::String ship = currentShipSimpleVO ? currentShipSimpleVO->role_ship_id : rt::String(u"");
    const rt::String partner = currentPartnerSimpleVO ? currentPartnerSimpleVO->role_partner_id : rt::String(u"");
    if (_currentStartHarbor && _currentTargetHarbor)
        send(rt::make<events::autotrade::PreviewAutoTradeEvent>(ship, partner, _currentStartHarbor->harbor_id,
                                                                 _currentTargetHarbor->harbor_id));
}

// Puts back the ship and captain that clear remembered. It calls setShipEvent and setPartnerEvent
// directly, because setShipPosition and setPartnerPosition would each send a request of their own;
// here one covers both.
void AutoTradeTab::getTempPreviewData() {
    if (_autoTradeVO->selectRoute()) return;
    rt::String ship, partner;
    // Tested again, because the remembered ship may have been given a route since.
    if (const auto& s = tempShipSimpleVO(); s && s->route_id == 0) {
        currentShipSimpleVO = s;
        ship = s->role_ship_id;
        setShipEvent(s);
    }
    if (const auto& p = tempPartnerSimpleVO(); p && p->route_id == 0) {
        currentPartnerSimpleVO = p;
        partner = p->role_partner_id;
        setPartnerEvent(p);
    }
    if (_currentStartHarbor && _currentTargetHarbor)
        send(rt::make<events::autotrade::PreviewAutoTradeEvent>(ship, partner, _currentStartHarbor->harbor_id,
                                                                 _currentTargetHarbor->harbor_id));
    onProfitUpdate(_autoTradeVO->profit());
}

void AutoTradeTab::onProfitUpdate(std::uint32_t profit) {
    // Set before onRunTimeChange is called, which derives the daily profit from it. With the box
    // ticked, gold_profit takes the place of the argument.
    _Profit = _checkBox->selected() ? _autoTradeVO->gold_profit() : profit;
    if (_autoTradeVO->selectRoute() || _isFirst) {
        // A count-up still running would overwrite the new text on its next tick, so it is stopped
        // first.
        if (_profitCountUp.timer) resteTimer(_profitCountUp);
        setText(tradingProfits, decimal(_Profit));
        oldProfit = _Profit;
        onRunTimeChange(_autoTradeVO->runtime(), false);
        _isFirst = false;
        return;
    }
    const double from = oldProfit;
    onRunTimeChange(_autoTradeVO->runtime(), true);
    // The timer runs for 50 ticks of 100 ms, 5 s in all; the one for the daily profit has 18
    // ticks, so 1.8 s.
    countUp(_profitCountUp, tradingProfits, from, _Profit, 50);
    // Takes the target at once, not when the count ends. If a change comes midway, the next count
    // starts from this target and not from the number then on screen.
    oldProfit = _Profit;
}

void AutoTradeTab::onRuntimeUpdate(std::uint32_t runtime) {
    setText(usedTime, utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(runtime)));
    // False for the first run time after clear, so the daily profit is written directly; later
    // ones may count up.
    const bool allow = !_runFirst;
    _runFirst = false;
    onRunTimeChange(runtime, allow);
}

namespace {

// The profit of a day at runtime seconds a run; a run time of 0 earns nothing a day.
double dailyOf(std::uint32_t profit, std::uint32_t runtime) {
    // The cast makes the division a fractional one. A profit of 1000 in 7000 s gives 12342.857 a
    // day, shown as 12342.
    return runtime == 0 ? 0 : std::floor(double(profit) / runtime * 86400);
}

}  // namespace

void AutoTradeTab::onRunTimeChange(std::uint32_t runtime, bool allow) {
    const double daily = dailyOf(_Profit, runtime);
    // A selected route is written directly whatever allow says.
    if (_autoTradeVO->selectRoute() || !allow) {
        if (_dailyCountUp.timer) resteTimer(_dailyCountUp);
        setText(dailyProfit, decimal(daily));
        oldRuntimeProfit = daily;
        return;
    }
    countUp(_dailyCountUp, dailyProfit, oldRuntimeProfit, daily, 18);
    oldRuntimeProfit = daily;
}

// The timer callbacks keep a reference to c and a plain this, so c has to be a member of the tab
// and not a local, and both must outlive the timer.
void AutoTradeTab::countUp(CountUp& c, const rt::Ref<display::GameTextField>& field, double from, double to, std::int32_t ticks) {
    // One count-up per field: a newer one stops the older.
    c.listeners.clear();
    if (c.timer) c.timer->stop();
    c.tint.kill();
    c.field = field;
    c.from = from;
    c.to = to;
    c.timer = rt::make<rt::Timer>(100, ticks);
    c.listeners.add(*c.timer, rt::TimerEvent::TIMER, this, u"countUp", [this, &c](rt::Event&) { tick(c); });
    c.listeners.add(*c.timer, rt::TimerEvent::TIMER_COMPLETE, this, u"countUp", [this, &c](rt::Event&) { resteTimer(c); });
    // Flashes green for a rise and red otherwise, also when both values are equal. A repeat of 5
    // with yoyo makes six passes of 0.5 s, so after 3 s the tint is back at 0.
    if (field)
        c.tint = rt::tween::TweenMax::fromTo(
            field, 0.5, {{u"colorTransform", rt::Value(rt::tween::props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}}))}},
            {{u"colorTransform",
              rt::Value(rt::tween::props({{u"tint", from < to ? 0x66FF00 : 0xFF0000}, {u"tintAmount", 0.6}}))},
             {u"yoyo", true},
             {u"repeat", 5}});
    c.timer->start();
}

void AutoTradeTab::tick(CountUp& c) {
    if (!c.timer) return;
    // The value reaches the target after 0.5 s (5 ticks) and stays there.
    const double f = std::min(1.0, c.timer->currentCount() * 100.0 / 500.0);
    // Fast at first, slower near the end. On tick 2, f is 0.4 and eased is 1 - 0.216 = 0.784, so a
    // count from 1000 to 1999 shows 1783.
    const double eased = 1 - std::pow(1 - f, 3);
    const double v = f >= 1 ? c.to : c.from + (c.to - c.from) * eased;
    setText(c.field, decimal(std::floor(v)));
}

// Ends one count-up and drops its timer; a null timer tells the callers that none is running. The
// tint may play on. The daily profit is written afresh each time, also when it was the profit's
// own count that ended.
void AutoTradeTab::resteTimer(CountUp& c) {
    c.listeners.clear();
    if (c.timer) c.timer->stop();
    c.timer = nullptr;
    setText(dailyProfit, decimal(dailyOf(_Profit, _autoTradeVO->runtime())));
}

// Unlike resteTimer, this also ends the tints and writes no text. The timer callbacks hold a plain
// this, so none may be left running when the tab goes away.
void AutoTradeTab::stopCountUps() {
    for (CountUp* c : {&_profitCountUp, &_dailyCountUp}) {
        c->listeners.clear();
        if (c->timer) c->timer->stop();
        c->timer = nullptr;
        c->tint.kill();
        c->tint = nullptr;
    }
}

void AutoTradeTab::onDiscountUpdate(std::int32_t discount) {
    // The rate goes with the captain in the slot; without one the text stays as it is.
    if (getChildByName(TEMP_CAPTAIN)) setText(tradeRateText, decimal(discount) + u"%");
}

// ---- actions ----

void AutoTradeTab::currentStartHarbor(const rt::Ref<HarborSimpleVO>& value) {
    _currentStartHarbor = value;
    // The former harbour's goods go first, so a null value leaves the row empty.
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harbor1GoodsLayer);
    setInstance(self<AutoTradeTab>());
    if (value) showGoods(*_harbor1GoodsLayer, value->harbor_id);
}

void AutoTradeTab::currentTargetHarbor(const rt::Ref<HarborSimpleVO>& value) {
    _currentTargetHarbor = value;
    com::norrik::utils::MyDisplayObject::removeAllChildren(_harbor2GoodsLayer);
    if (value) showGoods(*_harbor2GoodsLayer, value->harbor_id);
}

void AutoTradeTab::showGoods(rt::DisplayObjectContainer& layer, std::uint32_t harborId) {
    // The goods come from the player's own record of that harbour, not from the object given to
    // the setter. An unknown id shows no boxes.
    const auto harbor = playerHarbor(harborId);
    const auto specialties = harbor ? harbor->specialties : nullptr;
    for (std::size_t i = 0; specialties && i < specialties->length(); ++i) {
        auto box = rt::make<exchange::exchange::GoodsBoxSimple>();
        box->setX(45.0 * static_cast<double>(i));
        box->setY(0);
        box->setData(specialties->get(i));
        _listeners.on(*box, rt::MouseEvent::MOUSE_OVER, this, &AutoTradeTab::onGoodsMouseOver);
        _listeners.on(*box, rt::MouseEvent::MOUSE_OUT, this, &AutoTradeTab::onGoodsMouseOut);
        layer.addChild(box);
    }
}

void AutoTradeTab::onGoodsMouseOver(rt::MouseEvent& e) {
    auto* box = e.currentTargetAs<exchange::exchange::GoodsBoxSimple>();
    const auto goods = box ? box->getData().as<vo::exchange::SpecialItemVO>() : nullptr;
    if (!goods) return;
    // The commodity shown as an item of rarity 10 under its category.
    auto item = rt::make<vo::item::ItemBasicVO>();
    item->rare = 10;
    item->name = goods->name;
    item->title = goods->title;
    item->introduction = goods->introduction;
    gameUI::ItemTipPanel::getInstance()->setItemData(item, goods->category.isEmpty() ? rt::String(u"null") : goods->category,
                                                     false);
}

void AutoTradeTab::onGoodsMouseOut(rt::MouseEvent&) { gameUI::ItemTipPanel::getInstance()->removeEvent(rt::null); }

void AutoTradeTab::onClick(rt::MouseEvent& e) {
    auto* button = e.currentTargetAs<rt::DisplayObject>();
    if (!button) return;
    using components::Alert;
    const auto& start = _currentStartHarbor;
    const auto& target = _currentTargetHarbor;
    // This order needs only the two harbours; no ship or captain is tested or sent. The tests run
    // in order, and the first to fail gives its notice and ends the click.
    if (button == autoCommissionBtn.get()) {
        if (!start) return message(u"200505");
        if (start->hasRoute()) return message(u"200506");
        if (!target) return message(u"200507");
        if (target->hasRoute()) return message(u"200508");
        if (target->harbor_id == start->harbor_id) return message(u"200509");
        if (isLineFull) {
            Alert::show(lang(u"200530"), Alert::Flags{{Alert::OK()}}, nullptr, true);
            return;
        }
        if (_checkBox->selected()) return goldRouteCheck(true);
        send(rt::make<events::autotrade::AutoSetAutoTradeEvent>(start->harbor_id, target->harbor_id, false, false));
        return closeAllWindows();
    }
    if (button == commissionBtn.get()) {
        // The button is in the cancel mode set by review. The windows close even if no route is
        // selected any more and nothing is sent.
        if (commissionBtn->label() != lang(u"200510")) {
            if (const auto route = _autoTradeVO->selectRoute()) send(rt::make<events::autotrade::CancelAutoTradeEvent>(route->id));
            return closeAllWindows();
        }
        if (!start) return message(u"200511");
        if (start->hasRoute()) return message(u"200512");
        if (!target) return message(u"200513");
        if (target->hasRoute()) return message(u"200514");
        if (target->harbor_id == start->harbor_id) return message(u"200515");
        if (!currentShipSimpleVO) return message(u"200516");
        // Signed 64-bit, so a total above the spaces gives a negative number instead of wrapping:
        // 100 spaces and a total of 120 leave -20. A load equal to the free space passes.
        const std::int64_t free = std::int64_t(_autoTradeVO->cargo_spaces) - std::int64_t(_autoTradeVO->cargo_total);
        if (free < std::int64_t(currentShipSimpleVO->loadNum())) return message(u"200517");
        if (!currentPartnerSimpleVO) return message(u"200518");
        if (isLineFull) {
            Alert::show(lang(u"200530"), Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, nullptr, true);
            return;
        }
        if (_checkBox->selected()) return goldRouteCheck(false);
        send(rt::make<events::autotrade::SetAutoTradeEvent>(currentShipSimpleVO->role_ship_id, currentPartnerSimpleVO->role_partner_id,
                                                            start->harbor_id, target->harbor_id, false, false));
        return closeAllWindows();
    }
    if (button == cancelBtn.get()) {
        _autoTradeVO->browswState(0);
        closeAllWindows();
    }
}

// The check may wait for the player, so its callbacks are bound weakly to the tab. autoSet decides
// which of the two orders goes out afterwards.
void AutoTradeTab::goldRouteCheck(bool autoSet) {
    AutoTrade::checkGoldRoute(autoSet ? rt::weakly(this, &T::autoSetGoldenLine) : rt::weakly(this, &T::setGoldenLine));
}

void AutoTradeTab::autoSetGoldenLine(bool autoCD) {
    // The harbours may have changed while the check waited for the player.
    if (!_currentStartHarbor || !_currentTargetHarbor) return;
    // The box is read now, not when the button was pressed, so a tick removed in the meantime
    // sends false.
    send(rt::make<events::autotrade::AutoSetAutoTradeEvent>(_currentStartHarbor->harbor_id, _currentTargetHarbor->harbor_id,
                                                            _checkBox->selected(), autoCD));
    closeAllWindows();
}

void AutoTradeTab::setGoldenLine(bool autoCD) {
    // clear sets the ship and captain to null, so they are tested again with the harbours before
    // their ids are read.
    if (!_currentStartHarbor || !_currentTargetHarbor || !currentShipSimpleVO || !currentPartnerSimpleVO) return;
    send(rt::make<events::autotrade::SetAutoTradeEvent>(currentShipSimpleVO->role_ship_id, currentPartnerSimpleVO->role_partner_id,
                                                        _currentStartHarbor->harbor_id, _currentTargetHarbor->harbor_id,
                                                        _checkBox->selected(), autoCD));
    closeAllWindows();
}

void AutoTradeTab::initBtnHandler() {
    if (!common::AppConfig::isApp() || !increaseBtn || !increaseBtn2) return;
    // The button follows the last visible thing in its row: the port button, or the name field
    // when that button is hidden. With the port button at 166 and 20 wide it stands at 188.
    const rt::Ref<rt::DisplayObject> startAnchor = _port1Btn->visible() ? rt::Ref<rt::DisplayObject>(_port1Btn) : port1Name;
    increaseBtn->setX(startAnchor->x() + startAnchor->width() + 2);
    increaseBtn->setY(_port1Btn->y());
    const rt::Ref<rt::DisplayObject> targetAnchor = _port2Btn->visible() ? rt::Ref<rt::DisplayObject>(_port2Btn) : port2Name;
    increaseBtn2->setX(targetAnchor->x() + targetAnchor->width() + 2);
    increaseBtn2->setY(_port2Btn->y());
    // The text counts too: review blanks the name of a taken start harbour, and this button then
    // disappears with it.
    increaseBtn->setVisible(_currentStartHarbor && !port1Name->text().isEmpty());
    increaseBtn2->setVisible(_currentTargetHarbor && !port2Name->text().isEmpty());
}

void AutoTradeTab::increaseBtnClickHandler(bool start) {
    const auto& harbor = start ? _currentStartHarbor : _currentTargetHarbor;
    if (!harbor || harbor->harbor_id == 0) return;
    // A harbour that _main does not know by this id opens nothing.
    if (auto own = _main->getHarborById(harbor->harbor_id).as<HarborSimpleVO>())
        navigate::HarborToolTip::getInstance()->setDataApp(own);
}

void AutoTradeTab::onPort1BtnClick(rt::Event&) {
    // The start harbour's button sets 1, the target's sets 2 and the cancel button goes back to 0.
    _autoTradeVO->browswState(1);
    closeAllWindows();
}

void AutoTradeTab::onPort2BtnClick(rt::Event&) {
    _autoTradeVO->browswState(2);
    closeAllWindows();
}

void AutoTradeTab::onComboBoxChange(rt::Event&) {
    const std::int32_t index = _routeComboBox->selectedIndex();
    // Guards the lookup below against a missing selection and an index past the end.
    if (index < 0 || index >= static_cast<std::int32_t>(_comboRoutes.size())) return;
    // Held by value, so the route stays valid if _comboRoutes is filled anew while the handler
    // runs.
    const auto route = _comboRoutes[static_cast<std::size_t>(index)];
    // The entry with id 0 stands for no route; null is stored for it, which puts the tab into
    // planning.
    _autoTradeVO->selectRoute(route->id == 0 ? nullptr : route);
    if (route->harbor_start_id == 0 || route->harbor_target_id == 0) {
        autoCommissionBtn->setVisible(true);
        autoCommissionBtn->setEnabled(true);
        _checkBox->setVisible(true);
        _port1Btn->setVisible(true);
        _port2Btn->setVisible(true);
        initBtnHandler();
        // Blanked before review, which writes the values again for a ship or captain still chosen.
        for (const auto& f : {loadText, speedText, ruleText, tradeRateText}) setText(f, u"");
        if (route->id == 0) {
            _routeComboBox->setSelectedIndex(index);
            review();
        }
    } else {
        autoCommissionBtn->setVisible(false);
        _checkBox->setVisible(false);
    }
    onDiscountUpdate(_autoTradeVO->discount());
}

// A tick changes which profit counts, so the present figures are run through again. While
// planning, the display counts from one profit to the other.
void AutoTradeTab::checkboxClick(rt::Event&) { onProfitUpdate(_autoTradeVO->profit()); }

}  // namespace game::module::autotrade
