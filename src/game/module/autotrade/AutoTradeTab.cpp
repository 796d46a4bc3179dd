/*
 * Runs the panel on which the player sets up a trade route from two harbours, a ship and a
 * captain, sees its profit and run time, or looks at a running route and cancels it. Model
 * bindings feed the combo box, lists and figures; a drag or double click ends in decide, which
 * moves an entry between the list maps and the current choice, and refresh then redraws list and
 * slot and asks for a preview. A route selected in the model switches the panel to show that route
 * and blocks changes. startup binds ships and partners and clones their maps before anything is
 * listed; reset undoes this, and clear keeps choices without a route in the statics for the next
 * showing.
 */
#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeTemp.h"

#include <cmath>

#include "com/norrik/utils/MyDisplayObject.h"
#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/module/navigate/HarborToolTip.h"
#include "game/common/CDRequestManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"
#include "game/events/autotrade/CancelAutoTradeEvent.h"
#include "game/events/autotrade/PreviewAutoTradeEvent.h"
#include "game/events/autotrade/SetAutoTradeEvent.h"
#include "game/events/core/ItemEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/exchange/exchange/GoodsBoxSimple.h"
#include "game/module/gameUI/ItemTipPanel.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/common/SceneName.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/GameFormat.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/harbor/HarborsVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/Point.h"
#include "rt/Timer.h"
#include "rt/EventLoop.h"
#include "rt/Timing.h"
#include "rt/TimerEvent.h"
#include "rt/tween/TweenLite.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"

namespace game::module::autotrade {

using T = AutoTradeTab;
RT_DEFINE_CLASS(AutoTradeTab, "game.module.autotrade.AutoTradeTab") {
    c.var(u"harbor_id", &T::harbor_id)
        .var(u"autoCommissionBtn", &T::autoCommissionBtn)
        .var(u"commissionBtn", &T::commissionBtn)
        .var(u"cancelBtn", &T::cancelBtn)
        .var(u"tradingProfits", &T::tradingProfits)
        .var(u"usedTime", &T::usedTime)
        .var(u"loadText", &T::loadText)
        .var(u"speedText", &T::speedText)
        .var(u"ruleText", &T::ruleText)
        .var(u"tradeRateText", &T::tradeRateText)
        .var(u"dailyProfit", &T::dailyProfit)
        .var(u"port1Name", &T::port1Name)
        .var(u"port2Name", &T::port2Name);
}

using common::lang;
using components::velmarComponents::List;
using partners::PostItem;
using shipyard::ShipItem;
using utils::HashMap;
using vo::autotrade::RouteVO;
using vo::harbor::HarborSimpleVO;
using vo::partners::PartnerSimpleVO;
using vo::shipyard::ShipSimpleVO;

namespace {

// The class's statics, dropped with the registry like every singleton.
struct TabStatics {
    // currentStartHarbor sets this, the constructor does not, so a newly made tab is not reached
    // through instance() until a start harbour, even a null one, has been assigned.
    rt::Ref<AutoTradeTab> instance;
    // The ship and captain chosen for a route that was not yet set. clear() stores them when the
    // tab hides and getTempPreviewData() puts them back at the next showing.
    rt::Ref<ShipSimpleVO> ship;
    rt::Ref<PartnerSimpleVO> partner;
};

TabStatics& statics() {
    return *rt::Singletons::instance<TabStatics>([] { return rt::make<TabStatics>(); });
}

// Takes the id of a language text, not the text itself. The tab uses it for refusals that leave
// the window open.
void message(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

void send(const rt::Ref<rt::Event>& e) { mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_AUTOTRADE, e); }

// Does nothing while there is no UI manager, so callers need not check for one.
void closeAllWindows() {
    if (const auto& ui = common::Common::ui()) ui->closeAllWindow();
}

void setText(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

// A server's name shown as written in a field that takes markup.
rt::String escaped(const rt::String& text) { return com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(text); }

void setShown(const rt::Ref<rt::DisplayObject>& view, bool on) { view->setVisible(on); }

rt::String decimal(double v) { return rt::numberToString(v); }

gameUI::chatnew::ChatUserOptionTipPanel& options() { return *gameUI::chatnew::ChatUserOptionTipPanel::getInstance(); }

// Asks for existing tips rather than getInstance(), so that closing does not make a panel just to
// hide it.
void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
    if (auto tip = gameUI::ShipTipPanel::existing()) tip->removeEvent();
}

void closePartnerTip() {
    // showPartnerTooltip opens no captain tip in the app, so there is none to close.
    if (common::AppConfig::isApp()) return;
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

// The slot light, on at once (alpha 1) or off (alpha 0).
void glow(const rt::Ref<rt::DisplayObject>& area, bool on) {
    // The new array replaces all filters of the area, so repeated calls do not stack glows, but
    // another filter set on a slot would be lost here.
    if (!area) return;
    auto a = rt::make<rt::Array>();
    a->push(rt::Value(rt::make<rt::GlowFilter>(0xFCFF00, on ? 1.0 : 0.0, 5, 5, 3, 3)));
    area->setFilters(a);
}

// Gives null for a null pointer and for anything that is not a list cell, so event handlers can
// pass their current target in unchecked.
rt::Value dataOf(const rt::DisplayObject* item) {
    if (auto* cell = dynamic_cast<const components::velmarComponents::abstract::ItemRendererBase*>(item)) return cell->data();
    return rt::null;
}

// Callers use this to choose between the ship and the captain side, so whatever is not a ship,
// null included, lands on the captain side.
bool isShip(const rt::Value& v) { return v.as<ShipSimpleVO>() != nullptr; }

// The harbour of that id in the player's harbours (null without).
rt::Ref<HarborSimpleVO> playerHarbor(std::uint32_t id) {
    // Any link of this chain can be absent before the player's data has arrived, and each one then
    // leads to null.
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto harbors = main ? rt::as<vo::harbor::HarborsVO>(main->harborsVO()) : nullptr;
    if (!harbors || !harbors->harborHashMap) return nullptr;
    return harbors->harborHashMap->getValueByKey(rt::Value(id)).as<HarborSimpleVO>();
}

// The static harbour of that id; null without one, also while the table cannot be built.
rt::Ref<HarborSimpleVO> staticHarbor(std::uint32_t id) {
    try {
        const auto table = common::StaticData::getInstance()->harborsStaticData();
        return table ? table->getValueByKey(rt::Value(id)).as<HarborSimpleVO>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Removes the first entry of map that is the same ship or captain as v.
void removeSame(const rt::Ref<HashMap>& map, const rt::Value& v);

}  // namespace

rt::Ref<AutoTradeTab> AutoTradeTab::instance() { return statics().instance; }
void AutoTradeTab::setInstance(const rt::Ref<AutoTradeTab>& tab) { statics().instance = tab; }
// Returns the static itself, not a copy: decide() empties it and clear() fills it by assigning
// through this reference.
rt::Ref<ShipSimpleVO>& AutoTradeTab::tempShipSimpleVO() { return statics().ship; }
rt::Ref<PartnerSimpleVO>& AutoTradeTab::tempPartnerSimpleVO() { return statics().partner; }

void AutoTradeTab::clearTempData() {
    statics().ship = nullptr;
    statics().partner = nullptr;
}

namespace {

// Compares ids, not references, because the map may be a clone or hold newer objects for the same
// ship. A ship is compared with ships only and a captain with captains only, and the return right
// after the removal keeps the shifted indexes from mattering.
void removeSame(const rt::Ref<HashMap>& map, const rt::Value& v) {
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

// ---- construction ----

AutoTradeTab::AutoTradeTab() {
    setName(common::WindowName::AUTO_TRADE_TAB);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_AUTOTRADE(), u"mainPanel");
    // Has to come first: the buttons listened to further down and the text fields are not made by
    // any line of this constructor, they have to be there once build has run.
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _harbor1GoodsLayer = config.place(rt::make<rt::Sprite>(), u"harbor1GoodsLayer", *this, u"harbor1GoodsLayer");
    _harbor2GoodsLayer = config.place(rt::make<rt::Sprite>(), u"harbor2GoodsLayer", *this, u"harbor2GoodsLayer");
    const auto& styles = common::CommonNew::config();
    _checkBox = config.place(rt::make<components::CheckBox>(styles ? styles->getStyle(u"checkBox1") : rt::null, lang(u"9200121")),
                             u"checkBox", *this, u"checkBox");
    utils::ToolTipUtil::getInstance(_checkBox)->setToolTip(lang(u"9200124"));
    _routeComboBox = config.place(rt::make<components::MyComboBox>(), u"routeList", *this, u"routeList");
    // Without such a view in the layout an empty sprite takes its place, since the glow, the drop
    // test and the cell placing all work on this object. The captain's slot below is treated
    // alike.
    selectShip = config.view(u"selectShip", *this, u"selectShip");
    if (!selectShip) selectShip = config.place(rt::make<rt::Sprite>(), u"selectShip", *this, u"selectShip");
    selectCaptain = config.view(u"selectCaptain", *this, u"selectCaptain");
    if (!selectCaptain) selectCaptain = config.place(rt::make<rt::Sprite>(), u"selectCaptain", *this, u"selectCaptain");
    // The style comes from the layout entry's itemStyle. Without a style table or a name the radio
    // button is made with null.
    const auto style = [&](const char16_t* node) {
        const rt::String name = config.entry(node).key(u"itemStyle");
        return styles && !name.isEmpty() ? styles->getStyle(name) : rt::Value(rt::null);
    };
    _group = rt::make<components::RadioButtonGroup>();
    findingRaido1 = config.place(rt::make<components::RadioButton>(style(u"findingRaido1"), lang(u"9200102")), u"findingRaido1",
                                 *this, u"findingRaido1");
    findingRaido2 = config.place(rt::make<components::RadioButton>(style(u"findingRaido2"), lang(u"9200103")), u"findingRaido2",
                                 *this, u"findingRaido2");
    findingRaido1->setGroup(_group);
    findingRaido2->setGroup(_group);
    // The radio buttons do not switch the lists themselves; the group's event reaches groupSelect,
    // which does.
    _tabListeners.on(*_group, events::core::ItemEvent::SELECTED, this, &T::groupSelect);
    _port1Btn = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"port1Btn", *this, u"port1Btn");
    _port2Btn = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"port2Btn", *this, u"port2Btn");
    _port1Btn->setHtmlText(u"<a href='event:*'>" + lang(u"9200115") + u"</a>");
    _port2Btn->setHtmlText(u"<a href='event:*'>" + lang(u"9200116") + u"</a>");
    _tabListeners.on(*_port1Btn, rt::MouseEvent::CLICK, this, &T::onPort1BtnClick);
    _tabListeners.on(*_port2Btn, rt::MouseEvent::CLICK, this, &T::onPort2BtnClick);
    _tabListeners.on(*_routeComboBox, rt::Event::CHANGE, this, &T::onComboBoxChange);
    _shipList = config.place(rt::make<List>(2, 3, &ShipItem::staticClassInfo(), 0, 4), u"shipList", *this, u"shipList");
    // Both lists start hidden. showGroup later shows one of them, together with its page bar.
    _shipList->setVisible(false);
    _captainList = config.place(rt::make<List>(2, 3, &PostItem::staticClassInfo(), 0, 4), u"captainList", *this, u"captainList");
    _captainList->setVisible(false);
    using components::velmarComponents::events::ListEvent;
    // List captains get their tip through these list events, while ship cells and the captain's
    // cell in the slot have listeners of their own from listenToCell.
    _tabListeners.on(*_captainList, ListEvent::ITEM_ROLL_OVER, this, &T::onMouseOver);
    _tabListeners.on(*_captainList, ListEvent::ITEM_ROLL_OUT, this, &T::onMouseOut);
    _tabListeners.on(*selectCaptain, rt::MouseEvent::ROLL_OVER, this, &T::onSelectPartnerRollOver);
    _tabListeners.on(*selectCaptain, rt::MouseEvent::ROLL_OUT, this, &T::onSelectPartnerRollOut);
    _captainPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"captainPage", *this, u"captainPage");
    _shipPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this, u"shipPage");

    _autoTradeVO = model::AutoTradeModelLocator::getInstance()->autoTrade;
    const auto number = [](const rt::Value& v) { return rt::toUint32(v); };
    // Unlike the ships and partners pair, the bindings on _autoTradeVO are not unbound in reset,
    // so their handlers must also work while the tab is hidden.
    _bindings.setter(_autoTradeVO, u"runtime", [this, number](const rt::Value& v) { onRuntimeUpdate(number(v)); });
    _bindings.setter(_autoTradeVO, u"profit", [this, number](const rt::Value& v) { onProfitUpdate(number(v)); });
    _bindings.setter(_autoTradeVO, u"discount", [this](const rt::Value& v) { onDiscountUpdate(rt::toInt32(v)); });
    _bindings.setter(_autoTradeVO, u"routes", [this](const rt::Value& v) { onRoutesUpdate(v.as<HashMap>()); });
    _bindings.setter(_autoTradeVO, u"selectRoute", [this](const rt::Value& v) { onSelectRoutesUpdate(v.as<RouteVO>()); });
    _main = model::MainModelLocator::getInstance()->main;
    onShipsUpdateBind = _bindings.setter(_main, u"ships", [this](const rt::Value& v) { onShipsUpdate(v.as<HashMap>()); });
    _partnersVO = model::PartnersModelLocator::getInstance()->partnersVO;
    onPartnersUpdateBind = _bindings.setter(_partnersVO, u"partnersHashMap",
                                            [this](const rt::Value& v) { onPartnersUpdate(v.as<HashMap>()); });
    // With the gold-route box ticked the profit shown follows the gold profit when it arrives.
    _bindings.setter(_autoTradeVO, u"gold_profit", [this](const rt::Value&) {
        if (_checkBox->selected()) onProfitUpdate(_autoTradeVO->profit());
    });
    // Ships and partners are followed only between startup and reset: startup binds this pair
    // again and reset unbinds it.
    onShipsUpdateBind->unbind();
    onPartnersUpdateBind->unbind();
    for (const auto& button : {autoCommissionBtn, commissionBtn, cancelBtn})
        _tabListeners.on(*button, rt::MouseEvent::CLICK, this, &T::onClick);
    // Empty maps rather than null, because initShipAndPartnerData, setShipEvent and refresh read
    // their length without a check.
    shipTempData = rt::make<HashMap>();
    partnerTempData = rt::make<HashMap>();
    // One button for each harbour, told apart by the flag: true opens the start harbour's tip,
    // false the target's. initBtnHandler sets their places later.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event&) { increaseBtnClickHandler(true); }, 16, 16);
    increaseBtn2 = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 36, 3, [this](rt::Event&) { increaseBtnClickHandler(false); }, 16, 16);
    // The combo box has its new-route entry before any routes arrive.
    onRoutesUpdate(_autoTradeVO->routes());
}

// A drag under way ends with the tab (its cell leaves the stage), and the count-ups' tweens stop.
AutoTradeTab::~AutoTradeTab() {
    endDrag();
    stopCountUps();
}

// A cell in a list has the list as its parent, while the cell lying in a slot is a direct child of
// the tab. decide() tells by this whether an item is being taken off or put on.
bool AutoTradeTab::inList(const rt::DisplayObject& item) const {
    const auto* p = item.parent().get();
    return p == _shipList.get() || p == _captainList.get();
}

// ---- life cycle ----

void AutoTradeTab::startup() {
    if (const auto& ui = common::Common::ui())
        if (auto stage = ui->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
    // With these flags set, the first profit and run time of a showing are written directly
    // instead of being counted up from old values.
    _isFirst = true;
    _runFirst = true;
    GameSprite::startup();
    onShipsUpdateBind->bind();
    onPartnersUpdateBind->bind();
    // Clones, since the loop below takes entries out. They are made after bind(), so that they
    // replace whatever map the bindings may have set.
    shipTempData = _main->ships() ? rt::as<HashMap>(_main->ships()->clone()) : rt::make<HashMap>();
    const auto& partners = _partnersVO ? _partnersVO->partnersHashMap() : nullptr;
    partnerTempData = partners ? rt::as<HashMap>(partners->clone()) : rt::make<HashMap>();
    // A ship or captain already working on a route must not be offered for a second one.
    for (const auto& route : _comboRoutes) initShipAndPartnerData(route);
    // Each of the two calls brings its own list to the front, so with any captains to handle the
    // captain list is the one left showing here.
    onShipsUpdate(shipTempData);
    onPartnersUpdate(partnerTempData);
    onDiscountUpdate(_autoTradeVO->discount());
    // reset() clears _listeners, so these are added anew with each showing, while _tabListeners
    // from the constructor stay.
    _listeners.on(*_captainPage, events::core::PageEvent::FLIP, this, &T::captainPageChange);
    _listeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &T::shipPageChange);
    _listeners.on(*_checkBox, rt::MouseEvent::CLICK, this, &T::checkboxClick);

    const auto locator = model::AutoTradeModelLocator::getInstance();
    const auto& selected = locator->selectHaboar;
    // A selected route goes before a picked harbour. It is shown by a direct call, whereas the
    // harbour case below sets the model and leaves the showing to the selectRoute binding.
    if (const auto route = _autoTradeVO->selectRoute()) {
        onSelectRoutesUpdate(route);
        return;
    }
    if (selected && selected->hasRoute()) {
        const auto& routes = _autoTradeVO->routes();
        if (auto route = routes ? routes->getValueByKey(rt::Value(selected->route_id)).as<RouteVO>() : nullptr) {
            _autoTradeVO->selectRoute(route);
            return;
        }
    }
    // Tells which end was being picked on the map: onPort1BtnClick sets 1 for the start,
    // onPort2BtnClick sets 2 for the target and the cancel button sets 0. With 0, a picked harbour
    // becomes the target.
    const std::uint32_t state = _autoTradeVO->browswState();
    if (state == 1) {
        if (selected) currentStartHarbor(selected);
    } else if (state == 0 || state == 2) {
        if (selected) currentTargetHarbor(selected);
        // Opened with no harbour picked, the window builds a route from the current harbour.
        if (!_currentStartHarbor) currentStartHarbor(_main->harbor());
    }
    // Index 0 is the new-route entry, as onRoutesUpdate sorts it to the front.
    if (!_comboRoutes.empty()) _routeComboBox->setSelectedIndex(0);
    review();
    getTempPreviewData();
}

void AutoTradeTab::reset() {
    GameSprite::reset();
    _listeners.clear();
    endDrag();
    stopCountUps();
    // Otherwise the guide step could still fire after the tab has been hidden.
    if (timeOutId) rt::clearTimeout(timeOutId);
    timeOutId = 0;
    // The slots held a running route's ship and captain, so nothing of them may carry over into
    // the next new route. This also drops a choice remembered from before.
    if (_autoTradeVO->selectRoute()) {
        for (const auto& f : {loadText, speedText, ruleText, tradeRateText}) setText(f, u"");
        clearTempData();
        clearSlotItems();
    }
    clear();
    // Comes after clear(), which has set _isFirst and _runFirst again, so that the zeros
    // onSelectRoutesUpdate writes for a null route appear at once and start no count-up. The check
    // above also still needs the selection.
    _autoTradeVO->selectRoute(nullptr);
    closePartnerTip();
    closeShipTip();
    onShipsUpdateBind->unbind();
    onPartnersUpdateBind->unbind();
}

// ---- the lists ----

void AutoTradeTab::onShipsUpdate(const rt::Ref<HashMap>& value) {
    // An empty map redraws nothing, which is why refresh() calls showShipPage itself once the last
    // ship has been taken.
    if (!value || value->length() == 0) return;
    findingRaido1->setSelected(true);
    showGroup(0);
    // Division rounded up: with 6 ships to a page, 7 ships give (7 + 5) / 6 = 2 pages and 6 ships
    // give 11 / 6 = 1.
    const std::int32_t pages = (value->length() + shipEachNum - 1) / shipEachNum;
    _shipPage->setPageNum(pages == 0 ? 1 : pages);
    // Only a page bar that has no page yet is set to the first one. Otherwise the player stays on
    // the page being looked at when the list is redrawn.
    if (_shipPage->currentPage() == 0) _shipPage->setCurrentPage(1);
    // Ascending by slot puts the ships with slot 0 first, which are those checkStatus lets the
    // player choose.
    value->sortOn(rt::Value(u"slot"), rt::Value(double(rt::Array::NUMERIC)));
    if (value != shipTempData) shipTempData = value;
    showShipPage();
}

void AutoTradeTab::onPartnersUpdate(const rt::Ref<HashMap>& value) {
    if (!value || value->length() == 0) return;
    // The free captains are collected in a new map, so the map handed in is neither thinned out
    // nor sorted.
    auto offered = rt::make<HashMap>();
    for (int i = 0; i < value->length(); ++i) {
        const rt::Value v = value->getValueByIndex(i);
        if (auto p = v.as<PartnerSimpleVO>(); p && p->route_id == 0) offered->add(v);
    }
    findingRaido2->setSelected(true);
    // Called besides setSelected, so that the switch does not depend on the radio button sending
    // an event when it was selected already.
    showGroup(1);
    // Captains may exist while all of them are on routes; offered is then empty and the division
    // gives 0, so one empty page is kept.
    const std::int32_t pages = std::max<std::int32_t>(1, (offered->length() + partnerEachNum - 1) / partnerEachNum);
    _captainPage->setPageNum(pages);
    if (_captainPage->currentPage() == 0) _captainPage->setCurrentPage(1);
    // The list may have become shorter since: on page 3 with only 2 pages left, page 2 is shown
    // instead of an empty one.
    if (_captainPage->currentPage() > pages) _captainPage->setCurrentPage(pages);
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    for (const char16_t* n : {u"sort_job", u"sort_captain", u"route_id", u"rare"}) names->push(rt::Value(n));
    for (double f : {double(rt::Array::NUMERIC), double(rt::Array::NUMERIC), double(rt::Array::NUMERIC),
                     double(rt::Array::DESCENDING)})
        flags->push(rt::Value(f));
    // The flags belong to the names by position: three ascending numeric keys, and rare,
    // descending, for captains equal in all three.
    offered->sortOn(rt::Value(names), rt::Value(flags));
    // From here on the tab works on the filtered map; removing or adding a captain in decide()
    // changes this one.
    partnerTempData = offered;
    showCaptainPage();
}

void AutoTradeTab::showShipPage() {
    // The cell under the pointer is about to be given other data, so a drag of a ship cell is
    // ended first. A captain's drag may go on.
    if (currentItem && currentItem->parent() == _shipList) endDrag();
    // This holds the listeners of both lists and of the slot cells, so both initListEvent calls
    // below are needed, although just the ship page changes.
    _cellListeners.clear();
    _shipList->setData(utils::PagesUtil::getCurrentPageData(shipTempData, shipEachNum, _shipPage->currentPage()));
    initListEvent(true);
    initListEvent(false);
}

void AutoTradeTab::showCaptainPage() {
    if (currentItem && currentItem->parent() == _captainList) endDrag();
    _cellListeners.clear();
    _captainList->setData(utils::PagesUtil::getCurrentPageData(partnerTempData, partnerEachNum, _captainPage->currentPage()));
    initListEvent(true);
    initListEvent(false);
}

void AutoTradeTab::groupSelect(rt::Event& e) {
    if (auto* item = dynamic_cast<events::core::ItemEvent*>(&e)) {
        const auto sel = _group->selection();
        // The group's selection decides; the event's index serves only when the selection is
        // neither of the two buttons.
        showGroup(sel == findingRaido1 ? 0 : sel == findingRaido2 ? 1 : item->index);
    }
}

void AutoTradeTab::showGroup(std::int32_t index) {
    // Any other index leaves the lists as they are rather than hiding both.
    if (index != 0 && index != 1) return;
    _shipList->setVisible(index == 0);
    _shipPage->setVisible(index == 0);
    _captainList->setVisible(index == 1);
    _captainPage->setVisible(index == 1);
}

void AutoTradeTab::shipPageChange(events::core::PageEvent& e) {
    // Set before the redraw, since showShipPage reads the page number from the bar and not from
    // the event.
    _shipPage->setCurrentPage(e.currentPage);
    showShipPage();
}

void AutoTradeTab::captainPageChange(events::core::PageEvent& e) {
    _captainPage->setCurrentPage(e.currentPage);
    showCaptainPage();
}

void AutoTradeTab::initListEvent(bool ship) {
    // The cells' listeners are made anew with either page; the slot cells' with them.
    const auto& list = ship ? _shipList : _captainList;
    // Keeps each cell's place under its name, for tweenLiteToInitPosition to send a dragged cell
    // back to. It is filled anew because the cells may differ after setData; two cells of one name
    // would share a home.
    auto& homes = ship ? initShipObj : initPartnerObj;
    homes.clear();
    for (int i = 0; i < list->numChildren(); ++i) {
        auto cell = list->getChildAt(i);
        if (!cell) continue;
        if (auto* s = dynamic_cast<ShipItem*>(cell.get())) s->clear();
        if (auto* p = dynamic_cast<PostItem*>(cell.get())) p->clear();
        homes[cell->name()] = {cell->x(), cell->y()};
        listenToCell(*cell, ship, false);
    }
    if (ship) {
        if (auto t = getChildByName(TEMP_SHIP)) listenToCell(*t, true, true);
    } else if (auto t = getChildByName(TEMP_CAPTAIN)) {
        listenToCell(*t, false, true);
    }
}

void AutoTradeTab::listenToCell(rt::DisplayObject& cell, bool ship, bool slotItem) {
    auto* io = dynamic_cast<rt::InteractiveObject*>(&cell);
    if (!io) return;
    using M = rt::MouseEvent;
    // Each listener is taken off before it is put on, so that a cell passed in twice does not
    // react twice to one press.
    _cellListeners.off(cell, M::MOUSE_DOWN, this, &T::mouseDown);
    _cellListeners.off(cell, M::DOUBLE_CLICK, this, &T::doubleClickEvent);
    _cellListeners.on(cell, M::MOUSE_DOWN, this, &T::mouseDown);
    // An interactive object sends no double click until this is enabled.
    io->setDoubleClickEnabled(true);
    _cellListeners.on(cell, M::DOUBLE_CLICK, this, &T::doubleClickEvent);
    if (ship) {
        _cellListeners.off(cell, M::MOUSE_OVER, this, &T::shipMouseOver);
        _cellListeners.off(cell, M::MOUSE_OUT, this, &T::shipMouseOut);
        _cellListeners.on(cell, M::MOUSE_OVER, this, &T::shipMouseOver);
        _cellListeners.on(cell, M::MOUSE_OUT, this, &T::shipMouseOut);
        return;
    }
    // Only captains react to a plain click: it selects them and, on the second click, opens their
    // options.
    _cellListeners.off(cell, M::CLICK, this, &T::partnerMouseClick);
    _cellListeners.on(cell, M::CLICK, this, &T::partnerMouseClick);
    // Captains in the list already have their tips through the list's roll events, so just the one
    // in the slot needs its own.
    if (slotItem) {
        _cellListeners.off(cell, M::MOUSE_OVER, this, &T::partnerMouseOver);
        _cellListeners.off(cell, M::MOUSE_OUT, this, &T::partnerMouseOut);
        _cellListeners.on(cell, M::MOUSE_OVER, this, &T::partnerMouseOver);
        _cellListeners.on(cell, M::MOUSE_OUT, this, &T::partnerMouseOut);
    }
}

// Fills the combo box and _comboRoutes in the same order, so that an index of the box is also an
// index into the vector. Anything that is no route is left out of both. It also works out whether
// the player's routes are used up and whether the gold-route box may show.
void AutoTradeTab::onRoutesUpdate(const rt::Ref<HashMap>& value) {
    // The tab lists a copy: the route map reads the model's routes in the order they came.
    auto map = value ? rt::as<HashMap>(value->clone()) : rt::make<HashMap>();
    // One new-route entry, first by its id 0.
    bool hasEntry = false;
    for (int i = 0; i < map->length(); ++i)
        if (auto r = map->getValueByIndex(i).as<RouteVO>(); r && r->id == 0) hasEntry = true;
    if (!hasEntry) map->add(rt::Value(rt::make<RouteVO>()));
    map->sortOn(rt::Value(u"hashMapKey"), rt::Value(double(rt::Array::NUMERIC)));
    _comboRoutes.clear();
    const auto selected = _autoTradeVO->selectRoute();
    _routeComboBox->removeAll();
    std::int32_t count = 0;
    bool gold = false;
    for (int i = 0; i < map->length(); ++i) {
        auto route = map->getValueByIndex(i).as<RouteVO>();
        if (!route) continue;
        _comboRoutes.push_back(route);
        _routeComboBox->addItem(route->label(), rt::Value(route));
        if (route->id != 0) ++count;
        gold = gold || route->is_gold_route;
    }
    // The selection is found again by id, because the update may bring new objects for the same
    // routes.
    if (selected)
        for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
            if (_comboRoutes[i]->id == selected->id) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
    const auto& role = _main->role();
    const auto peerage = role ? role->peerage() : nullptr;
    // count leaves out the new-route entry: with max_traderoute 3 and 3 real routes the lines are
    // full although the box lists 4 entries. Without a role or peerage the tab does not treat them
    // as full.
    isLineFull = peerage && static_cast<std::uint32_t>(count) == peerage->max_traderoute;
    // Shown from vip 6 on, or to anyone who already has a gold route. review() sets the box's
    // visibility again by its own rule.
    _checkBox->setVisible((role && role->vip > 5) || gold);
}

void AutoTradeTab::onSelectRoutesUpdate(const rt::Ref<RouteVO>& route) {
    // No route selected: the figures go back to zero through the model, whose bindings write the
    // texts, and the combo box loses its selection.
    if (!route) {
        _autoTradeVO->profit(0);
        _autoTradeVO->runtime(0);
        _autoTradeVO->discount(0);
        setText(tradeRateText, u"");
        _routeComboBox->setSelectedIndex(-1);
        return;
    }
    if (route->id == 0) {
        // The new-route entry: the tab builds a new route at once.
        _autoTradeVO->selectRoute(nullptr);
        // Clearing the selection above can run this handler again through the binding, with null,
        // and that sets the box to -1. The entry therefore has to be picked afterwards.
        for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
            if (_comboRoutes[i]->id == 0) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
        review();
        return;
    }
    // The route's own figures go into the model, and the bindings bring them to the text fields,
    // the same way as the figures of a preview.
    _autoTradeVO->profit(route->profit);
    _autoTradeVO->runtime(route->runtime);
    _autoTradeVO->discount(route->discount);
    for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
        if (_comboRoutes[i]->id == route->id) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
    // A route carries just the ids of its harbours, so the names come from the static table. An id
    // unknown there leaves that harbour null.
    currentStartHarbor(staticHarbor(route->harbor_start_id));
    currentTargetHarbor(staticHarbor(route->harbor_target_id));
    const auto& ships = _main->ships();
    // Looked up in the model's ships, not in shipTempData, from which startup has taken the ships
    // that are on routes.
    currentShipSimpleVO = ships ? ships->getValueByKey(rt::Value(route->role_ship_id)).as<ShipSimpleVO>() : nullptr;
    const auto& partners = _partnersVO ? _partnersVO->partnersHashMap() : nullptr;
    currentPartnerSimpleVO = partners ? partners->getValueByKey(rt::Value(route->role_partner_id)).as<PartnerSimpleVO>() : nullptr;
    review();
}

void AutoTradeTab::initShipAndPartnerData(const rt::Ref<RouteVO>& route) {
    // Takes the route's ship and captain out of the offered maps. Each loop stops after its first
    // match, so the index shift after removal does no harm.
    if (!route) return;
    for (int i = 0; i < shipTempData->length(); ++i)
        if (auto s = shipTempData->getValueByIndex(i).as<ShipSimpleVO>(); s && s->role_ship_id == route->role_ship_id) {
            shipTempData->removeByIndex(i);
            break;
        }
    for (int i = 0; i < partnerTempData->length(); ++i)
        if (auto p = partnerTempData->getValueByIndex(i).as<PartnerSimpleVO>(); p && p->role_partner_id == route->role_partner_id) {
            partnerTempData->removeByIndex(i);
            break;
        }
}

// ---- assignment ----

bool AutoTradeTab::checkStatus(const rt::Value& obj) {
    // True means in use elsewhere and not to be chosen: a captain with a job or with a ship id
    // other than the text "0", or a ship whose slot is not 0. Any other value counts as free.
    if (auto p = obj.as<PartnerSimpleVO>()) return p->job_id != 0 || p->role_ship_id != u"0";
    if (auto s = obj.as<ShipSimpleVO>()) return s->slot != 0;
    return false;
}

bool AutoTradeTab::checkData(const rt::Value& obj, const rt::Value& current) {
    // Same kind and same id, so two objects for one ship count as equal, while a ship and a
    // captain do not.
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

// The pointer decides, not the bounds of the dragged cell, so a cell that merely overlaps the slot
// is not dropped on it.
bool AutoTradeTab::checkPosition(const rt::DisplayObject& slot) const { return utils::CellDrag::hit(slot, mouseX(), mouseY()); }

void AutoTradeTab::mouseDown(rt::MouseEvent& e) {
    auto* raw = e.currentTargetAs<rt::Sprite>();
    // Every press closes the open tips, also while no route is being built.
    closePartnerTip();
    closeShipTip();
    options().removeEvent();
    // review() disables the auto button while a running route is shown, so its state also serves
    // as the sign that ship and captain may be changed. A press during another drag is ignored
    // too.
    if (!raw || _drag.cell() || !autoCommissionBtn->enabled()) return;
    auto item = raw->self<rt::Sprite>();
    const auto& list = isShip(dataOf(item.get())) ? _shipList : _captainList;
    // The cell must be above everything it is dragged over. A list cell needs its list on top of
    // the tab and itself on top of the list; a slot cell lies in the tab directly.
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
    // Without a stage the release is heard on the item itself.
    rt::EventDispatcher* upOn = item.get();
    if (const auto& ui = common::Common::ui())
        if (auto stage = ui->stage()) upOn = stage.get();
    _dragListeners.on(*upOn, rt::MouseEvent::MOUSE_UP, this, &T::mouseUp);
    clearMouseEvent(true);
}

void AutoTradeTab::clearMouseEvent(bool flag) {
    // In spite of the name, true lights the slot that fits the pressed item and false puts both
    // lights out.
    if (!flag) {
        glow(selectShip, false);
        glow(selectCaptain, false);
        return;
    }
    if (!currentItem) return;
    const rt::Value data = dataOf(currentItem.get());
    // A cell taken from a slot lights that slot whatever its state, because it may be dropped back
    // there. List cells light theirs only while free.
    if (currentItem == getChildByName(TEMP_SHIP)) glow(selectShip, true);
    if (currentItem == getChildByName(TEMP_CAPTAIN)) glow(selectCaptain, true);
    if (auto p = data.as<PartnerSimpleVO>(); p && p->job_id == 0) glow(selectCaptain, true);
    if (auto s = data.as<ShipSimpleVO>(); s && s->slot == 0) glow(selectShip, true);
}

void AutoTradeTab::mouseUp(rt::MouseEvent&) {
    // A reference of its own: the calls below may end the drag, empty currentItem and take the
    // cell off its parent, while the item is still in use.
    auto item = currentItem;
    // endDrag() may already have ended this drag, for instance when an update redrew the list; the
    // release then means nothing.
    if (!item || _drag.cell() != item) return;
    _dragListeners.clear();
    _drag.release(*this, {});
    clearMouseEvent(false);
    closeShipTip();
    closePartnerTip();
    const bool ship = isShip(dataOf(item.get()));
    const auto& slot = ship ? selectShip : selectCaptain;
    // currentItem is emptied only afterwards, because the redraws started by decide() compare
    // against it to see whether a drag has to be ended.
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
    // The slot position plays no part here: decide() looks at onSlot only for drags.
    decide(item, isShip(dataOf(item.get())), false, true);
}

// Settles a drop or a double click in one of three ways. Into an empty slot the item is taken; the
// slot's own cell is laid back or taken off; another item changes places with the one in the slot.
// What may not be done sends a list cell back to its home, and changes to the choice end in
// refresh().
void AutoTradeTab::decide(const rt::Ref<rt::Sprite>& item, bool ship, bool onSlot, bool byDoubleClick) {
    const rt::Value data = dataOf(item.get());
    if (data.isNull()) return;
    const auto& slot = ship ? selectShip : selectCaptain;
    const auto& list = ship ? shipTempData : partnerTempData;
    // A copy of the choice as it was. place() overwrites the member, and a change of places still
    // needs the old one to give it back to the list.
    const rt::Value current = ship ? rt::Value(currentShipSimpleVO) : rt::Value(currentPartnerSimpleVO);
    const bool own = !current.isNull() && checkData(data, current);
    const bool busy = checkStatus(data);
    const auto refuse = [&] {
        // A slot cell has no home in a list, so just list cells glide back. The text depends on
        // whether the item was dragged or double-clicked.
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
        // A drop beside the slot is no attempt to choose, so it goes home without a message. That
        // is why the position is tested before the busy state.
        if (!byDoubleClick && !onSlot) return tweenLiteToInitPosition(item, ship);
        if (busy) return refuse();
        if (slot) {
            item->setX(slot->x());
            item->setY(slot->y());
        }
        place();
        // Must be out of the map before refresh(), which draws the list from it.
        removeSame(list, data);
        return refresh(ship);
    }
    // The chosen item's own cell in the slot, not an entry of the list with the same id.
    if (own && !inList(*item)) {
        if (!byDoubleClick && onSlot) {
            // Back onto its own slot, without a refresh.
            rt::tween::TweenLite::killTweensOf(item);
            // The same offsets as in setShipEvent. A captain's cell lies exactly on its slot.
            item->setX(slot->x() - (ship ? 9 : 0));
            item->setY(slot->y() - (ship ? 5 : 0));
            return;
        }
        // Taken off: back into the list; by a drag the remembered choice goes too.
        list->add(current);
        if (ship) {
            currentShipSimpleVO = nullptr;
            if (!byDoubleClick) tempShipSimpleVO() = nullptr;
        } else {
            currentPartnerSimpleVO = nullptr;
            if (!byDoubleClick) tempPartnerSimpleVO() = nullptr;
        }
        return refresh(ship);
    }
    if (!byDoubleClick && !onSlot) return tweenLiteToInitPosition(item, ship);
    if (busy) return refuse();
    // Changing places: with ship A in the slot and B dropped on it, B becomes the choice and
    // leaves the list, and A, still held in current, goes back into it.
    place();
    removeSame(list, data);
    list->add(current);
    refresh(ship);
}

void AutoTradeTab::tweenLiteToInitPosition(const rt::Ref<rt::Sprite>& item, bool ship) {
    // Only list cells have a remembered home. A cell whose name is not found stays where it was
    // dropped.
    if (!inList(*item)) return;
    const auto& homes = ship ? initShipObj : initPartnerObj;
    const auto home = homes.find(item->name());
    if (home == homes.end()) return;
    _currentItem = item;
    // The glide may finish after the tab has gone, so its callback must not hold the tab or use it
    // unchecked.
    rt::Weak<AutoTradeTab> weak = self<AutoTradeTab>();
    utils::CellDrag::returnHome(item, static_cast<std::int32_t>(home->second.first), static_cast<std::int32_t>(home->second.second),
                                [weak] {
                                    if (auto tab = weak.lock()) tab->onCompleteFun();
                                });
}

void AutoTradeTab::refresh(bool ship) {
    // The old slot cell goes first, then the list is redrawn, and last the slot is filled from the
    // current choice.
    if (ship) {
        clearTempShip();
        onShipsUpdate(shipTempData);
        // onShipsUpdate returns at once for an empty map, so the page still showing the last ship
        // is emptied here. The captain branch does the same.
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
    // Asked for before the null check, because taking the ship off changes the preview as well.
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
    // Comes before the null check for the same reason as in setShipPosition: an emptied slot also
    // needs a new preview.
    getPreviewData();
    if (!currentPartnerSimpleVO) {
        setText(ruleText, u"");
        return;
    }
    setText(ruleText, decimal(currentPartnerSimpleVO->attributes ? currentPartnerSimpleVO->attributes->leadership : 0));
    setPartnerEvent(currentPartnerSimpleVO);
}

void AutoTradeTab::setShipAndPartnerPosition() {
    // Both slots are emptied first, so that a side without a choice does not keep the cell of the
    // route shown before.
    clearSlotItems();
    if (currentShipSimpleVO) setShipPosition();
    if (currentPartnerSimpleVO) setPartnerPosition();
}

void AutoTradeTab::setShipEvent(const rt::Ref<ShipSimpleVO>& ship) {
    if (!ship) return;
    // The cell is found by its name, so there should be no more than one of that name in the tab.
    clearTempShip();
    auto item = rt::make<ShipItem>();
    item->setData(rt::Value(ship));
    item->setName(TEMP_SHIP);
    // The slot has its own frame and the figures have their own fields, so the cell's name and
    // backgrounds are not shown there.
    for (const rt::Ref<rt::DisplayObject>& part : {rt::Ref<rt::DisplayObject>(item->nameText), rt::Ref<rt::DisplayObject>(item->bg1), rt::Ref<rt::DisplayObject>(item->bg2)})
        setShown(part, false);
    item->setX(selectShip->x() - 9);
    item->setY(selectShip->y() - 5);
    item->clear();
    addChild(item);
    // Puts the ship's cell just under the captain's: with the captain at 11 and the new cell at
    // 12, the cell moves to 10. max keeps the index from falling below 0.
    if (auto captain = getChildByName(TEMP_CAPTAIN)) setChildIndex(item, std::max(0, getChildIndex(captain) - 1));
    listenToCell(*item, true, true);
    if (shipTempData->length() > 0) {
        // onShipsUpdate also brings the ship list to the front and rebuilds its cells, so it runs
        // only when the ship was really still listed, as with a remembered choice put back by
        // getTempPreviewData.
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
    // onDiscountUpdate writes the rate only while a captain's cell is in the slot, so it has to
    // run again after addChild.
    onDiscountUpdate(_autoTradeVO->discount());
}

void AutoTradeTab::clearTempShip() {
    // Loops until no cell of that name is left. A drag or glide of the cell is stopped first, so
    // that neither goes on moving a cell taken off the tab.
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
    // Only a ship without a route is remembered for the next showing; one shown as part of a
    // running route is not. This must happen before the choices are emptied below.
    if (currentShipSimpleVO && currentShipSimpleVO->route_id == 0) tempShipSimpleVO() = currentShipSimpleVO;
    if (currentPartnerSimpleVO && currentPartnerSimpleVO->route_id == 0) tempPartnerSimpleVO() = currentPartnerSimpleVO;
    currentShipSimpleVO = nullptr;
    currentPartnerSimpleVO = nullptr;
    setText(tradingProfits, u"");
    setText(dailyProfit, u"");
    // Sets the figures back to their state before a first value, so that the next showing does not
    // count up from this one's profit.
    _isFirst = true;
    _runFirst = true;
    oldProfit = 0;
    oldRuntimeProfit = 0;
}

void AutoTradeTab::endDrag() {
    _dragListeners.clear();
    // Noted before cancel(), after which the drag no longer has its cell. The lights are then put
    // out only if a drag was under way.
    const bool under = _drag.cell() != nullptr;
    _drag.cancel();
    // Cells still gliding home after an earlier drop are stopped too, since callers are often
    // about to refill or drop the lists.
    for (int i = 0; i < _shipList->numChildren(); ++i) rt::tween::TweenLite::killTweensOf(_shipList->getChildAt(i));
    for (int i = 0; i < _captainList->numChildren(); ++i) rt::tween::TweenLite::killTweensOf(_captainList->getChildAt(i));
    currentItem = nullptr;
    if (under) clearMouseEvent(false);
}

// ---- the preview ----

void AutoTradeTab::review() {
    // With a route selected the tab only shows it and offers to cancel it; without one it lets the
    // player build a new one.
    const bool route = _autoTradeVO->selectRoute() != nullptr;
    // Disabling the button also blocks dragging and double clicks, since mouseDown and
    // doubleClickEvent test it.
    autoCommissionBtn->setEnabled(!route);
    autoCommissionBtn->setVisible(!route);
    _checkBox->setVisible(!route);
    // The label is more than text: onClick compares it with text 200510 to tell setting a route
    // from cancelling one.
    commissionBtn->setLabel(lang(route ? u"200519" : u"200510"));
    _port1Btn->setVisible(!route);
    _port2Btn->setVisible(!route);
    // Whether the start harbour is already an end of some route. With a route from 5 to 9, harbour
    // 9 is taken as well as 5, and a new route's start name is then left blank.
    bool taken = false;
    if (_currentStartHarbor && _autoTradeVO->routes()) {
        const auto& routes = _autoTradeVO->routes();
        for (int i = 0; i < routes->length(); ++i)
            if (auto r = routes->getValueByIndex(i).as<RouteVO>(); r && r->id != 0)
                taken = taken || r->harbor_start_id == _currentStartHarbor->harbor_id ||
                        r->harbor_target_id == _currentStartHarbor->harbor_id;
    }
    setText(port1Name, _currentStartHarbor && !taken ? escaped(_currentStartHarbor->title) : rt::String(u""));
    // The start of a running route is taken by that route itself, so its name, left blank above,
    // is written here.
    if (route && _autoTradeVO->selectRoute()->harbor_start_id != 0 && _currentStartHarbor)
        setText(port1Name, escaped(_currentStartHarbor->title));
    // The link follows the name with a gap of 6, so the name must be written first: at x 40 with a
    // text 50 wide, the link goes to 96.
    _port1Btn->setX(port1Name->x() + port1Name->textWidth() + 6);
    setText(port2Name, _currentTargetHarbor ? escaped(_currentTargetHarbor->title) : rt::String(u""));
    _port2Btn->setX(port2Name->x() + port2Name->textWidth() + 6);
    // Reads the link positions, visibility and names set above, so it cannot run earlier.
    initBtnHandler();
    setShipAndPartnerPosition();
    guideAutoTrade();
}

void AutoTradeTab::getPreviewData() {
    // A running route has its own figures. A new one is previewed once both harbours are set; a
    // ship or captain not chosen yet goes along as an empty id.
    if (_autoTradeVO->selectRoute()) return;
    const rt::String ship = currentShipSimpleVO ? currentShipSimpleVO->role_ship_id : rt::String(u"");
    const rt::String partner = currentPartnerSimpleVO ? currentPartnerSimpleVO->role_partner_id : rt::String(u"");
    if (_currentStartHarbor && _currentTargetHarbor)
        send(rt::make<events::autotrade::PreviewAutoTradeEvent>(ship, partner, _currentStartHarbor->harbor_id,
                                                                 _currentTargetHarbor->harbor_id));
}

void AutoTradeTab::getTempPreviewData() {
    if (_autoTradeVO->selectRoute()) return;
    rt::String ship, partner;
    // The route id is tested again, because the ship may have been put on a route since it was
    // remembered.
    if (const auto& s = tempShipSimpleVO(); s && s->route_id == 0) {
        currentShipSimpleVO = s;
        ship = s->role_ship_id;
        // setShipEvent rather than setShipPosition, which would ask for a preview itself. This way
        // ship and captain go into the single request below.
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
    // Writes the figure the model holds now, as the answer to the request is still to come.
    onProfitUpdate(_autoTradeVO->profit());
}

void AutoTradeTab::onProfitUpdate(std::uint32_t profit) {
    // Set before anything else, since the daily figure in onRunTimeChange and resteTimer is worked
    // out from _Profit.
    _Profit = _checkBox->selected() ? _autoTradeVO->gold_profit() : profit;
    // A running route and the first value of a showing are written directly. A count-up still
    // running is stopped first, or its next tick would overwrite the text.
    if (_autoTradeVO->selectRoute() || _isFirst) {
        if (_profitCountUp.timer) resteTimer(_profitCountUp);
        setText(tradingProfits, decimal(_Profit));
        oldProfit = _Profit;
        onRunTimeChange(_autoTradeVO->runtime(), false);
        _isFirst = false;
        return;
    }
    const double from = oldProfit;
    // The daily figure depends on the profit too, so it is worked out again even if the run time
    // stays the same.
    onRunTimeChange(_autoTradeVO->runtime(), true);
    // 50 ticks of 100 ms keep the timer going for 5 s, although tick() reaches the target after 5
    // of them.
    countUp(_profitCountUp, tradingProfits, from, _Profit, 50);
    oldProfit = _Profit;
}

void AutoTradeTab::onRuntimeUpdate(std::uint32_t runtime) {
    setText(usedTime, utils::GameFormat::getTimeStringBySecond(static_cast<std::int32_t>(runtime)));
    // The first run time of a showing is written directly; later ones may be counted up.
    const bool allow = !_runFirst;
    _runFirst = false;
    onRunTimeChange(runtime, allow);
}

namespace {

// The profit of a day at runtime seconds a run; a run time of 0 earns nothing a day.
double dailyOf(std::uint32_t profit, std::uint32_t runtime) {
    // The cast keeps the division from dropping its fraction: a profit of 900 in 3600 seconds is
    // 0.25 a second and 21600 a day, where whole numbers would give 0.
    return runtime == 0 ? 0 : std::floor(double(profit) / runtime * 86400);
}

}  // namespace

void AutoTradeTab::onRunTimeChange(std::uint32_t runtime, bool allow) {
    const double daily = dailyOf(_Profit, runtime);
    // For a running route or without leave to animate, the figure is set at once. Either way it is
    // kept as the starting value of the next count-up.
    if (_autoTradeVO->selectRoute() || !allow) {
        if (_dailyCountUp.timer) resteTimer(_dailyCountUp);
        setText(dailyProfit, decimal(daily));
        oldRuntimeProfit = daily;
        return;
    }
    countUp(_dailyCountUp, dailyProfit, oldRuntimeProfit, daily, 18);
    oldRuntimeProfit = daily;
}

void AutoTradeTab::countUp(CountUp& c, const rt::Ref<display::GameTextField>& field, double from, double to, std::int32_t ticks) {
    // One count-up per field: a newer one stops the older.
    c.listeners.clear();
    if (c.timer) c.timer->stop();
    c.tint.kill();
    c.field = field;
    c.from = from;
    c.to = to;
    c.timer = rt::make<rt::Timer>(100, ticks);
    // The callbacks keep a reference to c, so c has to be one of the tab's own members and not a
    // local. stopCountUps, also run by the destructor, takes them off.
    c.listeners.add(*c.timer, rt::TimerEvent::TIMER, this, u"countUp", [this, &c](rt::Event&) { tick(c); });
    c.listeners.add(*c.timer, rt::TimerEvent::TIMER_COMPLETE, this, u"countUp", [this, &c](rt::Event&) { resteTimer(c); });
    // The text is tinted green when the value rises and red otherwise. Repeating 5 times with yoyo
    // makes six passes of half a second, so after 3 s it ends in its own colour.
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
    const double eased = 1 - std::pow(1 - f, 3);
    const double v = f >= 1 ? c.to : c.from + (c.to - c.from) * eased;
    setText(c.field, decimal(std::floor(v)));
}

void AutoTradeTab::resteTimer(CountUp& c) {
    // Ends a count-up, run to its end or cut short. The null timer is how onProfitUpdate and
    // onRunTimeChange see that none is running.
    c.listeners.clear();
    if (c.timer) c.timer->stop();
    c.timer = nullptr;
    // Writes the daily figure whichever of the two fields was counting, because it depends on
    // profit and run time alike. A caller cutting short the profit's count writes the profit text
    // itself.
    setText(dailyProfit, decimal(dailyOf(_Profit, _autoTradeVO->runtime())));
}

void AutoTradeTab::stopCountUps() {
    // Unlike resteTimer this writes no text and also ends the tint, as the tab is being hidden or
    // destroyed.
    for (CountUp* c : {&_profitCountUp, &_dailyCountUp}) {
        c->listeners.clear();
        if (c->timer) c->timer->stop();
        c->timer = nullptr;
        c->tint.kill();
        c->tint = nullptr;
    }
}

void AutoTradeTab::onDiscountUpdate(std::int32_t discount) {
    if (getChildByName(TEMP_CAPTAIN)) setText(tradeRateText, decimal(discount) + u"%");
}

// ---- actions ----

void AutoTradeTab::currentStartHarbor(const rt::Ref<HarborSimpleVO>& value) {
    _currentStartHarbor = value;
    // The old goods go in any case, so a null harbour leaves the layer empty.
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
    // The specialties are read from the player's own harbour entry, not from the harbour passed
    // around in the tab, which may be a static one. Without an entry no goods are shown.
    const auto harbor = playerHarbor(harborId);
    const auto specialties = harbor ? harbor->specialties : nullptr;
    for (std::size_t i = 0; specialties && i < specialties->length(); ++i) {
        auto box = rt::make<exchange::exchange::GoodsBoxSimple>();
        // The boxes stand side by side 45 pixels apart, so the third one is at 90.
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
    if (button == autoCommissionBtn.get()) {
        // The checks run from the harbours to the number of routes, and the first that fails gives
        // its message and ends the click with the window left open.
        if (!start) return message(u"200505");
        if (start->hasRoute()) return message(u"200506");
        if (!target) return message(u"200507");
        if (target->hasRoute()) return message(u"200508");
        if (target->harbor_id == start->harbor_id) return message(u"200509");
        if (isLineFull) {
            Alert::show(lang(u"200530"), Alert::Flags{{Alert::OK()}}, nullptr, true);
            return;
        }
        // A gold route has to pass the cool-down check first. The sending and closing then happen
        // in autoSetGoldenLine, not here.
        if (_checkBox->selected()) return goldRouteCheck(true);
        // The automatic request names just the harbours, so no ship or captain has to be chosen
        // for it.
        send(rt::make<events::autotrade::AutoSetAutoTradeEvent>(start->harbor_id, target->harbor_id, false, false));
        return closeAllWindows();
    }
    if (button == commissionBtn.get()) {
        // Any label other than the one for setting a route means that a running route is shown,
        // and the click cancels it.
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
        // Signed and 64 bits wide, so more cargo than spaces gives a negative number: 100 spaces
        // with 120 used leaves -20, and even a load of 0 is refused. An unsigned subtraction would
        // wrap to a huge free space.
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
        // Ends the picking of a harbour, so the next opening does not take a picked harbour for
        // the start.
        _autoTradeVO->browswState(0);
        closeAllWindows();
    }
}

void AutoTradeTab::goldRouteCheck(bool autoSet) {
    const auto& coolDown = model::MainModelLocator::getInstance()->coolDown;
    const auto goldRoute = coolDown ? coolDown->gold_route() : nullptr;
    // A cool-down without queue entries asks with ordinal 0.
    std::uint32_t ordinal = 0;
    if (goldRoute && goldRoute->queues && goldRoute->queues->length() > 0)
        ordinal = rt::toUint32(rt::getProperty(goldRoute->queues->get(0), u"ordinal"));
    // The check may first ask the player, so its answer can come after the tab has gone; the
    // callbacks are therefore bound weakly. autoSet decides which of the two requests follows.
    common::CDRequestManager::getInstance()->checkCDDO(
        lang(u"200532"), goldRoute, goldRoute ? goldRoute->left_time : 0, vo::main::CoolDownSimpleVO::GOLD_ROUTE, ordinal,
        autoSet ? rt::weakly(this, &T::autoSetGoldenLine) : rt::weakly(this, &T::setGoldenLine), true);
}

void AutoTradeTab::autoSetGoldenLine(bool autoCD) {
    // The harbours may have changed while the check waited for the player.
    if (!_currentStartHarbor || !_currentTargetHarbor) return;
    // The box is read at this moment, not when the check began, so the request carries the tick as
    // it stands when the answer comes.
    send(rt::make<events::autotrade::AutoSetAutoTradeEvent>(_currentStartHarbor->harbor_id, _currentTargetHarbor->harbor_id,
                                                            _checkBox->selected(), autoCD));
    closeAllWindows();
}

void AutoTradeTab::setGoldenLine(bool autoCD) {
    // clear() empties ship and captain when the tab is hidden, so an answer that comes after this
    // sends nothing.
    if (!_currentStartHarbor || !_currentTargetHarbor || !currentShipSimpleVO || !currentPartnerSimpleVO) return;
    send(rt::make<events::autotrade::SetAutoTradeEvent>(currentShipSimpleVO->role_ship_id, currentPartnerSimpleVO->role_partner_id,
                                                        _currentStartHarbor->harbor_id, _currentTargetHarbor->harbor_id,
                                                        _checkBox->selected(), autoCD));
    closeAllWindows();
}

void AutoTradeTab::initBtnHandler() {
    // Outside the app, or without both buttons, there is nothing to place.
    if (!common::AppConfig::isApp() || !increaseBtn || !increaseBtn2) return;
    // The button stands behind the link while that is visible and behind the name otherwise: an
    // anchor at x 100 with width 40 puts it at 142.
    const rt::Ref<rt::DisplayObject> startAnchor = _port1Btn->visible() ? rt::Ref<rt::DisplayObject>(_port1Btn) : port1Name;
    increaseBtn->setX(startAnchor->x() + startAnchor->width() + 2);
    increaseBtn->setY(_port1Btn->y());
    const rt::Ref<rt::DisplayObject> targetAnchor = _port2Btn->visible() ? rt::Ref<rt::DisplayObject>(_port2Btn) : port2Name;
    increaseBtn2->setX(targetAnchor->x() + targetAnchor->width() + 2);
    increaseBtn2->setY(_port2Btn->y());
    // A set harbour is not enough, because review() leaves the name blank for a start harbour
    // already on a route.
    increaseBtn->setVisible(_currentStartHarbor && !port1Name->text().isEmpty());
    increaseBtn2->setVisible(_currentTargetHarbor && !port2Name->text().isEmpty());
}

void AutoTradeTab::increaseBtnClickHandler(bool start) {
    const auto& harbor = start ? _currentStartHarbor : _currentTargetHarbor;
    if (!harbor || harbor->harbor_id == 0) return;
    // The tip needs the player's own entry of the harbour. For a harbour without one the click
    // does nothing.
    if (auto own = _main->getHarborById(harbor->harbor_id).as<HarborSimpleVO>())
        navigate::HarborToolTip::getInstance()->setDataApp(own);
}

void AutoTradeTab::onPort1BtnClick(rt::Event&) {
    // The window closes for the picking. startup reads this state at the next opening and makes
    // the picked harbour the start; the other link uses 2 for the target.
    _autoTradeVO->browswState(1);
    closeAllWindows();
}

void AutoTradeTab::onPort2BtnClick(rt::Event&) {
    _autoTradeVO->browswState(2);
    closeAllWindows();
}

void AutoTradeTab::onComboBoxChange(rt::Event&) {
    const std::int32_t index = _routeComboBox->selectedIndex();
    // The box has index -1 after onSelectRoutesUpdate(nullptr), which is no entry of _comboRoutes.
    if (index < 0 || index >= static_cast<std::int32_t>(_comboRoutes.size())) return;
    const auto route = _comboRoutes[static_cast<std::size_t>(index)];
    // The new-route entry is passed on as null, since elsewhere in the tab a selected route means
    // a running one.
    _autoTradeVO->selectRoute(route->id == 0 ? nullptr : route);
    // Only an entry without harbours opens the controls for building a route; for any other the
    // auto button and the box are hidden.
    if (route->harbor_start_id == 0 || route->harbor_target_id == 0) {
        autoCommissionBtn->setVisible(true);
        autoCommissionBtn->setEnabled(true);
        _checkBox->setVisible(true);
        _port1Btn->setVisible(true);
        _port2Btn->setVisible(true);
        initBtnHandler();
        for (const auto& f : {loadText, speedText, ruleText, tradeRateText}) setText(f, u"");
        if (route->id == 0) {
            // Selecting null above can bring the box to -1 through the binding, so the player's
            // choice is set again before review() redraws the tab.
            _routeComboBox->setSelectedIndex(index);
            review();
        }
    } else {
        autoCommissionBtn->setVisible(false);
        _checkBox->setVisible(false);
    }
    onDiscountUpdate(_autoTradeVO->discount());
}

// The model has not changed, but the tick has: running the profit handler again makes it choose
// anew between profit and gold_profit.
void AutoTradeTab::checkboxClick(rt::Event&) { onProfitUpdate(_autoTradeVO->profit()); }

// ---- the guide ----

bool AutoTradeTab::checkGuide() const {
    // The guide may point into this tab only while the trade scene is up, a window is open and the
    // guide's current target is that scene with no tab named. The target holds its scene as text,
    // so the number is compared as text.
    if (!_main || _main->nowScene() != static_cast<std::int32_t>(common::SceneName::AUTO_TRADE)) return false;
    if (_main->nowWindow().isNull()) return false;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    return target && target->tab.isEmpty() &&
           target->scene == rt::numberToString(static_cast<double>(common::SceneName::AUTO_TRADE));
}

void AutoTradeTab::guideAutoTrade() {
    if (!checkGuide() || !rt::EventLoop::currentIfAny()) return;
    // review() can run several times in a row. Each run starts the second of waiting again, so the
    // guide is shown once, after the last.
    if (timeOutId) rt::clearTimeout(timeOutId);
    timeOutId = rt::setTimeout(rt::weakly(this, &T::guideHandler), 1000);
}

void AutoTradeTab::guideHandler() {
    // No point means that the auto button is disabled, as while a running route is shown, so the
    // guide is hidden.
    const auto point = getAutoSetBtnPoint();
    if (!point) {
        if (const auto& ui = common::Common::ui()) ui->hideGuide();
        return;
    }
    // When the harbours cannot be used, checkCanAutoTrade has already turned the guide to the link
    // of the harbour to change.
    if (checkCanAutoTrade()) guide::GuideManager::getInstance()->guideOperate(point, u"040264", 3, 2);
}

bool AutoTradeTab::checkCanAutoTrade() {
    bool result = true;
    auto& guide = *guide::GuideManager::getInstance();
    const auto& routes = _autoTradeVO ? _autoTradeVO->routes() : nullptr;
    for (int i = 0; routes && i < routes->length(); ++i) {
        const auto route = routes->getValueByIndex(i).as<RouteVO>();
        if (!route || route->id == 0) continue;
        // A harbour at either end of a running route cannot be used again. With a route from 5 to
        // 9, a start of 9 sends the guide to the first link. The start is tested before the
        // target, and the loop ends at the first clash.
        const auto ends = [&](const rt::Ref<HarborSimpleVO>& h) {
            return h && (h->harbor_id == route->harbor_start_id || h->harbor_id == route->harbor_target_id);
        };
        if (ends(_currentStartHarbor)) {
            if (checkGuide()) guide.guideOperate(getPort1Point(), u"040278", 3, 2);
            result = false;
            break;
        }
        if (ends(_currentTargetHarbor)) {
            if (checkGuide()) guide.guideOperate(getPort2Point(), u"040263", 3, 2);
            result = false;
            break;
        }
    }
    // Start and target must also differ from each other; if they do not, the guide asks for
    // another start.
    if (_currentStartHarbor && _currentTargetHarbor && _currentStartHarbor->harbor_id == _currentTargetHarbor->harbor_id &&
        checkGuide()) {
        harbor_id = _currentStartHarbor->harbor_id;
        guide.guideOperate(getPort1Point(), u"040278", 3, 2);
        return false;
    }
    return result;
}

rt::Ref<rt::Point> AutoTradeTab::getAutoSetBtnPoint() const {
    if (!autoCommissionBtn->enabled()) return nullptr;
    // Turned into stage coordinates, as the guide is not a child of the tab. A button at x 100
    // with width 80 gives 136 before that, 4 left of its middle.
    const auto p = localToGlobal(rt::Point(autoCommissionBtn->x() + autoCommissionBtn->width() / 2 - 4, autoCommissionBtn->y()));
    return rt::make<rt::Point>(p.x, p.y);
}

rt::Ref<rt::Point> AutoTradeTab::getPort1Point() const {
    const auto p = localToGlobal(rt::Point(_port1Btn->x() + _port1Btn->width() / 2, _port1Btn->y()));
    return rt::make<rt::Point>(p.x, p.y);
}

rt::Ref<rt::Point> AutoTradeTab::getPort2Point() const {
    const auto p = localToGlobal(rt::Point(_port2Btn->x() + _port2Btn->width() / 2, _port2Btn->y()));
    return rt::make<rt::Point>(p.x, p.y);
}

// ---- tips and the captain options ----

void AutoTradeTab::shipMouseOver(rt::MouseEvent& e) {
    // No tip opens during a drag, where it would cover the slot being aimed at.
    if (_drag.cell()) return;
    if (auto ship = dataOf(e.currentTargetAs<rt::DisplayObject>()).as<ShipSimpleVO>())
        gameUI::ShipTipPanel::getInstance()->setData(ship);
}

void AutoTradeTab::shipMouseOut(rt::MouseEvent&) {
    if (_drag.cell()) return;
    if (auto tip = gameUI::ShipTipPanel::existing()) tip->removeEvent();
    // Closes the captain's tip as well, which is what lets partnerMouseOut share this handler.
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
    auto cell = le->data.as<components::velmarComponents::abstract::ItemRendererBase>();
    // The event may carry either the cell or the captain itself, and both are accepted.
    showPartnerTooltip(cell ? cell->data().as<PartnerSimpleVO>() : le->data.as<PartnerSimpleVO>());
}

void AutoTradeTab::onMouseOut(rt::Event&) {
    if (!_drag.cell()) hidePartnerTooltip();
}

void AutoTradeTab::onSelectPartnerRollOver(rt::MouseEvent&) {
    // The slot area answers for the captain chosen for it; while it is empty, a tip left open is
    // closed.
    if (currentPartnerSimpleVO)
        showPartnerTooltip(currentPartnerSimpleVO);
    else
        hidePartnerTooltip();
}

void AutoTradeTab::onSelectPartnerRollOut(rt::MouseEvent&) { hidePartnerTooltip(); }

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
    // The first click on a captain selects, and the options open when the selected one is clicked
    // again. This must be read before the selection is overwritten on the next line.
    const bool again = selected && selected->role_partner_id == partner->role_partner_id;
    _partnersVO->seletePartner(partner);
    if (again) {
        placeOptions(*item);
        // Dismissing can be offered only for a captain in the list, not for the one lying in the
        // slot.
        options().initDisplayPartnerOptionTipPanel(inList(*item) ? partner->canDismiss() : false);
    } else {
        options().removeEvent();
    }
    // Keeps the click from the stage, where removeChatUserOptionHandler closes the options.
    e.stopPropagation();
}

void AutoTradeTab::placeOptions(const rt::DisplayObject& item) {
    const auto& ui = common::Common::ui();
    auto stage = ui ? ui->stage() : nullptr;
    // Stage pointer minus tab pointer gives the tab's place on the stage: with the pointer at 500
    // and 200 the tab is at 300, so an item at x 60 gives 300 + 60 + 50 = 410, less the game
    // stage's own offset.
    double x = (stage ? stage->mouseX() : 0) - mouseX() + item.x() + 50 - common::CommonNew::gameStageX();
    double y = (stage ? stage->mouseY() : 0) - mouseY() + item.y() + 40 - common::CommonNew::gameStageY();
    // A cell in the list has its place relative to the list, so the list's own place is added. A
    // slot cell already has one relative to the tab.
    if (item.parent() == _captainList) {
        x += _captainList->x();
        y += _captainList->y();
    }
    options().setOptionToPosition(rt::toInt32(x), rt::toInt32(y));
}

void AutoTradeTab::onCompleteFun() {
    auto item = _currentItem.lock();
    // The cell may be gone by the end of its glide, and with no options open there is nothing to
    // move along with it.
    if (!item || !options().isShow()) return;
    placeOptions(*item);
    if (const auto& selected = _partnersVO ? _partnersVO->seletePartner() : nullptr)
        options().initDisplayPartnerOptionTipPanel(selected->canDismiss());
}

void AutoTradeTab::removeChatUserOptionHandler(rt::MouseEvent& e) {
    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
    // A click on a captain's cell, or on a direct child of one, is left to partnerMouseClick. Any
    // other click on the stage closes the options.
    if (target && (dynamic_cast<PostItem*>(target) || dynamic_cast<PostItem*>(target->parent().get()))) return;
    options().removeEvent();
}

}  // namespace game::module::autotrade

namespace game::module::autotrade {

// Lets code outside drop the remembered ship and captain without having to know the tab's class.
void clearRouteTempData() { AutoTradeTab::clearTempData(); }

}  // namespace game::module::autotrade
