#include "game/module/autotrade/AutoTradeTab.h"
#include "game/module/autotrade/AutoTradeTabHelpers.h"
#include "game/module/autotrade/AutoTradeTemp.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/common/interfaces/IConfig.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/ItemEvent.h"
#include "game/events/core/PageEvent.h"
#include "game/model/AutoTradeModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/PartnersModelLocator.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/ShipTipPanel.h"
#include "game/module/partners/PatnerTipPanel.h"
#include "game/module/partners/PostItem.h"
#include "game/module/guide/GuideManager.h"
#include "game/common/SceneName.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/ui/Page1.h"
#include "game/utils/HashMap.h"
#include "game/utils/PagesUtil.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/autotrade/AutoTradeVO.h"
#include "game/vo/autotrade/RouteVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/partners/PartnersVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/Point.h"
#include "rt/EventLoop.h"
#include "rt/Timing.h"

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
    rt::Ref<AutoTradeTab> instance;
    rt::Ref<ShipSimpleVO> ship;
    rt::Ref<PartnerSimpleVO> partner;
};

TabStatics& statics() {
    return *rt::Singletons::instance<TabStatics>([] { return rt::make<TabStatics>(); });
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

}  // namespace

namespace autotradetabhelpers {

void message(const rt::String& id) { net::ResultManager::getInstance()->addSingleData(rt::Value(lang(id)), u""); }

void setText(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }

rt::String decimal(double v) { return rt::numberToString(v); }

void closeShipTip() {
    if (auto tip = gameUI::ShipInfoToolTip::existing()) tip->removeEvent();
    if (auto tip = gameUI::ShipTipPanel::existing()) tip->removeEvent();
}

void closePartnerTip() {
    if (common::AppConfig::isApp()) return;
    if (auto tip = partners::PatnerTipPanel::existing()) tip->removeEvent();
}

}  // namespace autotradetabhelpers

using namespace autotradetabhelpers;

rt::Ref<AutoTradeTab> AutoTradeTab::instance() { return statics().instance; }
void AutoTradeTab::setInstance(const rt::Ref<AutoTradeTab>& tab) { statics().instance = tab; }
rt::Ref<ShipSimpleVO>& AutoTradeTab::tempShipSimpleVO() { return statics().ship; }
rt::Ref<PartnerSimpleVO>& AutoTradeTab::tempPartnerSimpleVO() { return statics().partner; }

void AutoTradeTab::clearTempData() {
    statics().ship = nullptr;
    statics().partner = nullptr;
}

// ---- construction ----

AutoTradeTab::AutoTradeTab() {
    setName(common::WindowName::AUTO_TRADE_TAB);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_AUTOTRADE(), u"mainPanel");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text, Layout::Kind::Button});
    _harbor1GoodsLayer = config.place(rt::make<rt::Sprite>(), u"harbor1GoodsLayer", *this, u"harbor1GoodsLayer");
    _harbor2GoodsLayer = config.place(rt::make<rt::Sprite>(), u"harbor2GoodsLayer", *this, u"harbor2GoodsLayer");
    const auto& styles = common::CommonNew::config();
    _checkBox = config.place(rt::make<components::CheckBox>(styles ? styles->getStyle(u"checkBox1") : rt::null, lang(u"9200121")),
                             u"checkBox", *this, u"checkBox");
    utils::ToolTipUtil::getInstance(_checkBox)->setToolTip(lang(u"9200124"));
    _routeComboBox = config.place(rt::make<components::MyComboBox>(), u"routeList", *this, u"routeList");
    selectShip = config.view(u"selectShip", *this, u"selectShip");
    if (!selectShip) selectShip = config.place(rt::make<rt::Sprite>(), u"selectShip", *this, u"selectShip");
    selectCaptain = config.view(u"selectCaptain", *this, u"selectCaptain");
    if (!selectCaptain) selectCaptain = config.place(rt::make<rt::Sprite>(), u"selectCaptain", *this, u"selectCaptain");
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
    _tabListeners.on(*_group, events::core::ItemEvent::SELECTED, this, &T::groupSelect);
    _port1Btn = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"port1Btn", *this, u"port1Btn");
    _port2Btn = config.place(rt::make<components::TextLink>(true, rt::null, -1), u"port2Btn", *this, u"port2Btn");
    _port1Btn->setHtmlText(u"<a href='event:*'>" + lang(u"9200115") + u"</a>");
    _port2Btn->setHtmlText(u"<a href='event:*'>" + lang(u"9200116") + u"</a>");
    _tabListeners.on(*_port1Btn, rt::MouseEvent::CLICK, this, &T::onPort1BtnClick);
    _tabListeners.on(*_port2Btn, rt::MouseEvent::CLICK, this, &T::onPort2BtnClick);
    _tabListeners.on(*_routeComboBox, rt::Event::CHANGE, this, &T::onComboBoxChange);
    _shipList = config.place(rt::make<List>(2, 3, &ShipItem::staticClassInfo(), 0, 4), u"shipList", *this, u"shipList");
    _shipList->setVisible(false);
    _captainList = config.place(rt::make<List>(2, 3, &PostItem::staticClassInfo(), 0, 4), u"captainList", *this, u"captainList");
    _captainList->setVisible(false);
    using components::velmarComponents::events::ListEvent;
    _tabListeners.on(*_captainList, ListEvent::ITEM_ROLL_OVER, this, &T::onMouseOver);
    _tabListeners.on(*_captainList, ListEvent::ITEM_ROLL_OUT, this, &T::onMouseOut);
    _tabListeners.on(*selectCaptain, rt::MouseEvent::ROLL_OVER, this, &T::onSelectPartnerRollOver);
    _tabListeners.on(*selectCaptain, rt::MouseEvent::ROLL_OUT, this, &T::onSelectPartnerRollOut);
    _captainPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"captainPage", *this, u"captainPage");
    _shipPage = config.place(rt::make<ui::Page1>(u"page1", 0), u"shipPage", *this, u"shipPage");

    _autoTradeVO = model::AutoTradeModelLocator::getInstance()->autoTrade;
    const auto number = [](const rt::Value& v) { return rt::toUint32(v); };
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
    onShipsUpdateBind->unbind();
    onPartnersUpdateBind->unbind();
    for (const auto& button : {autoCommissionBtn, commissionBtn, cancelBtn})
        _tabListeners.on(*button, rt::MouseEvent::CLICK, this, &T::onClick);
    shipTempData = rt::make<HashMap>();
    partnerTempData = rt::make<HashMap>();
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

bool AutoTradeTab::inList(const rt::DisplayObject& item) const {
    const auto* p = item.parent().get();
    return p == _shipList.get() || p == _captainList.get();
}

// ---- life cycle ----

void AutoTradeTab::startup() {
    if (auto stage = common::Common::ui()->stage()) _listeners.on(*stage, rt::MouseEvent::CLICK, this, &T::removeChatUserOptionHandler);
    _isFirst = true;
    _runFirst = true;
    GameSprite::startup();
    onShipsUpdateBind->bind();
    onPartnersUpdateBind->bind();
    shipTempData = _main->ships() ? rt::as<HashMap>(_main->ships()->clone()) : rt::make<HashMap>();
    const auto& partners = _partnersVO ? _partnersVO->partnersHashMap() : nullptr;
    partnerTempData = partners ? rt::as<HashMap>(partners->clone()) : rt::make<HashMap>();
    for (const auto& route : _comboRoutes) initShipAndPartnerData(route);
    onShipsUpdate(shipTempData);
    onPartnersUpdate(partnerTempData);
    onDiscountUpdate(_autoTradeVO->discount());
    _listeners.on(*_captainPage, events::core::PageEvent::FLIP, this, &T::captainPageChange);
    _listeners.on(*_shipPage, events::core::PageEvent::FLIP, this, &T::shipPageChange);
    _listeners.on(*_checkBox, rt::MouseEvent::CLICK, this, &T::checkboxClick);

    const auto locator = model::AutoTradeModelLocator::getInstance();
    const auto& selected = locator->selectHaboar;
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
    const std::uint32_t state = _autoTradeVO->browswState();
    if (state == 1) {
        if (selected) currentStartHarbor(selected);
    } else if (state == 0 || state == 2) {
        if (selected) currentTargetHarbor(selected);
        // Opened with no harbour picked, the window builds a route from the current harbour.
        if (!_currentStartHarbor) currentStartHarbor(_main->harbor());
    }
    if (!_comboRoutes.empty()) _routeComboBox->setSelectedIndex(0);
    review();
    getTempPreviewData();
}

void AutoTradeTab::reset() {
    GameSprite::reset();
    _listeners.clear();
    endDrag();
    stopCountUps();
    if (timeOutId) rt::clearTimeout(timeOutId);
    timeOutId = 0;
    if (_autoTradeVO->selectRoute()) {
        for (const auto& f : {loadText, speedText, ruleText, tradeRateText}) setText(f, u"");
        clearTempData();
        clearSlotItems();
    }
    clear();
    _autoTradeVO->selectRoute(nullptr);
    closePartnerTip();
    closeShipTip();
    onShipsUpdateBind->unbind();
    onPartnersUpdateBind->unbind();
}

// ---- the lists ----

void AutoTradeTab::onShipsUpdate(const rt::Ref<HashMap>& value) {
    if (!value || value->length() == 0) return;
    findingRaido1->setSelected(true);
    showGroup(0);
    const std::int32_t pages = (value->length() + shipEachNum - 1) / shipEachNum;
    _shipPage->setPageNum(pages == 0 ? 1 : pages);
    if (_shipPage->currentPage() == 0) _shipPage->setCurrentPage(1);
    value->sortOn(rt::Value(u"slot"), rt::Value(double(rt::Array::NUMERIC)));
    if (value != shipTempData) shipTempData = value;
    showShipPage();
}

void AutoTradeTab::onPartnersUpdate(const rt::Ref<HashMap>& value) {
    if (!value || value->length() == 0) return;
    auto offered = rt::make<HashMap>();
    for (int i = 0; i < value->length(); ++i) {
        const rt::Value v = value->getValueByIndex(i);
        if (auto p = v.as<PartnerSimpleVO>(); p && p->route_id == 0) offered->add(v);
    }
    findingRaido2->setSelected(true);
    showGroup(1);
    const std::int32_t pages = std::max<std::int32_t>(1, (offered->length() + partnerEachNum - 1) / partnerEachNum);
    _captainPage->setPageNum(pages);
    if (_captainPage->currentPage() == 0) _captainPage->setCurrentPage(1);
    if (_captainPage->currentPage() > pages) _captainPage->setCurrentPage(pages);
    auto names = rt::make<rt::Array>();
    auto flags = rt::make<rt::Array>();
    for (const char16_t* n : {u"sort_job", u"sort_captain", u"route_id", u"rare"}) names->push(rt::Value(n));
    for (double f : {double(rt::Array::NUMERIC), double(rt::Array::NUMERIC), double(rt::Array::NUMERIC),
                     double(rt::Array::DESCENDING)})
        flags->push(rt::Value(f));
    offered->sortOn(rt::Value(names), rt::Value(flags));
    partnerTempData = offered;
    showCaptainPage();
}

void AutoTradeTab::showShipPage() {
    if (currentItem && currentItem->parent() == _shipList) endDrag();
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
        showGroup(sel == findingRaido1 ? 0 : sel == findingRaido2 ? 1 : item->index);
    }
}

void AutoTradeTab::showGroup(std::int32_t index) {
    if (index != 0 && index != 1) return;
    _shipList->setVisible(index == 0);
    _shipPage->setVisible(index == 0);
    _captainList->setVisible(index == 1);
    _captainPage->setVisible(index == 1);
}

void AutoTradeTab::shipPageChange(events::core::PageEvent& e) {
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
    _cellListeners.off(cell, M::MOUSE_DOWN, this, &T::mouseDown);
    _cellListeners.off(cell, M::DOUBLE_CLICK, this, &T::doubleClickEvent);
    _cellListeners.on(cell, M::MOUSE_DOWN, this, &T::mouseDown);
    io->setDoubleClickEnabled(true);
    _cellListeners.on(cell, M::DOUBLE_CLICK, this, &T::doubleClickEvent);
    if (ship) {
        _cellListeners.off(cell, M::MOUSE_OVER, this, &T::shipMouseOver);
        _cellListeners.off(cell, M::MOUSE_OUT, this, &T::shipMouseOut);
        _cellListeners.on(cell, M::MOUSE_OVER, this, &T::shipMouseOver);
        _cellListeners.on(cell, M::MOUSE_OUT, this, &T::shipMouseOut);
        return;
    }
    _cellListeners.off(cell, M::CLICK, this, &T::partnerMouseClick);
    _cellListeners.on(cell, M::CLICK, this, &T::partnerMouseClick);
    if (slotItem) {
        _cellListeners.off(cell, M::MOUSE_OVER, this, &T::partnerMouseOver);
        _cellListeners.off(cell, M::MOUSE_OUT, this, &T::partnerMouseOut);
        _cellListeners.on(cell, M::MOUSE_OVER, this, &T::partnerMouseOver);
        _cellListeners.on(cell, M::MOUSE_OUT, this, &T::partnerMouseOut);
    }
}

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
    if (selected)
        for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
            if (_comboRoutes[i]->id == selected->id) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
    const auto& role = _main->role();
    const auto peerage = role ? role->peerage() : nullptr;
    isLineFull = peerage && static_cast<std::uint32_t>(count) == peerage->max_traderoute;
    _checkBox->setVisible((role && role->vip > 5) || gold);
}

void AutoTradeTab::onSelectRoutesUpdate(const rt::Ref<RouteVO>& route) {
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
        for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
            if (_comboRoutes[i]->id == 0) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
        review();
        return;
    }
    _autoTradeVO->profit(route->profit);
    _autoTradeVO->runtime(route->runtime);
    _autoTradeVO->discount(route->discount);
    for (std::size_t i = 0; i < _comboRoutes.size(); ++i)
        if (_comboRoutes[i]->id == route->id) _routeComboBox->setSelectedIndex(static_cast<std::int32_t>(i));
    currentStartHarbor(staticHarbor(route->harbor_start_id));
    currentTargetHarbor(staticHarbor(route->harbor_target_id));
    const auto& ships = _main->ships();
    currentShipSimpleVO = ships ? ships->getValueByKey(rt::Value(route->role_ship_id)).as<ShipSimpleVO>() : nullptr;
    const auto& partners = _partnersVO ? _partnersVO->partnersHashMap() : nullptr;
    currentPartnerSimpleVO = partners ? partners->getValueByKey(rt::Value(route->role_partner_id)).as<PartnerSimpleVO>() : nullptr;
    review();
}

void AutoTradeTab::initShipAndPartnerData(const rt::Ref<RouteVO>& route) {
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

// ---- the guide ----

bool AutoTradeTab::checkGuide() const {
    if (!_main || _main->nowScene() != static_cast<std::int32_t>(common::SceneName::AUTO_TRADE)) return false;
    if (_main->nowWindow().isNull()) return false;
    const auto& target = guide::GuideManager::getInstance()->currentGuideTarget();
    return target && target->tab.isEmpty() &&
           target->scene == rt::numberToString(static_cast<double>(common::SceneName::AUTO_TRADE));
}

void AutoTradeTab::guideAutoTrade() {
    if (!checkGuide() || !rt::EventLoop::currentIfAny()) return;
    if (timeOutId) rt::clearTimeout(timeOutId);
    timeOutId = rt::setTimeout(rt::weakly(this, &T::guideHandler), 1000);
}

void AutoTradeTab::guideHandler() {
    const auto point = getAutoSetBtnPoint();
    if (!point) {
        common::Common::ui()->hideGuide();
        return;
    }
    if (checkCanAutoTrade()) guide::GuideManager::getInstance()->guideOperate(point, u"040264", 3, 2);
}

bool AutoTradeTab::checkCanAutoTrade() {
    bool result = true;
    auto& guide = *guide::GuideManager::getInstance();
    const auto& routes = _autoTradeVO ? _autoTradeVO->routes() : nullptr;
    for (int i = 0; routes && i < routes->length(); ++i) {
        const auto route = routes->getValueByIndex(i).as<RouteVO>();
        if (!route || route->id == 0) continue;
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

}  // namespace game::module::autotrade

namespace game::module::autotrade {

void clearRouteTempData() { AutoTradeTab::clearTempData(); }

}  // namespace game::module::autotrade
