#pragma once
// The route window's tab ("autoTradeTab"): an existing route shown, or a new one built. A combo
// box (routeList) chooses the route, the new-route entry (id 0) first; two links send the player
// to the route map to pick the start or the target harbour (browswState 1 / 2), whose goods show
// as GoodsBoxSimple icons 45 apart; the player's ships and captains stand in two paged lists of
// six (shipList with ShipItem cells, captainList with PostItem cells, shown by the radio buttons
// findingRaido1 / findingRaido2), and one ship and one captain go into the slots selectShip and
// selectCaptain by a drag (game::utils::CellDrag, the inclusive hit test against the slot) or a
// double click. The slot's cell is a child of the tab named "tempShip" (at the slot's corner less
// 9 and 5) or "tempCaptain" (on the corner). A ship in a fleet slot, a captain with a post or in
// command of a ship is refused with a notice. Every change of a slot asks for a preview; the
// preview's profit, run time and discount show in tradingProfits, dailyProfit, usedTime and
// tradeRateText: the first values after an opening at once, later ones counting up over 0.5 s on
// 100 ms timers of their own (one per field), green when they rose and red when not. The daily
// profit of a run time of 0 is 0.
//
// The buttons: autoCommissionBtn (the server picks ship and captain), commissionBtn (sets the
// new route, or cancels the shown one) and cancelBtn (leaves the window), each behind its table
// of refusals; a gold route (checkBox) goes through the gold-route cool-down check first.
//
// The ship and the captain of a half-built route are remembered over a closing of the window
// (tempShipSimpleVO / tempPartnerSimpleVO) and put back at the next showing; taking a cell off
// its slot by a drag forgets its category's, by a double click does not.
//
// A ship cell shows the ship tip while the pointer rests on it, a captain cell (and the captain
// slot) the captain tip outside the application build; no tip opens during a drag. A click on a
// captain (a press and release within 250 ms on the server clock) selects it in the partners
// model; a second click on the selected captain opens the captain options 50 right of and 40
// below the cell (without dismissal for the slot's captain); a stage click elsewhere closes them.
//
// The guide: while the guide's target is the auto-trade scene itself (no tab) and a window is
// open, each redraw arms a 1000 ms timer (the last one wins) that points the arrow at the
// auto-commission button ("040264"), or at the harbour picker to change when a chosen harbour
// ends a route or both are the same ("040278" start, "040263" target); a shown route hides it.
//
// Lifetime: the five model bindings live as long as the tab, the ships and partners bindings
// from startup to reset; the listeners of a visit (the stage click among them), a drag under way
// the glides, the count-ups and the guide timer end with reset and on destruction. Layout: AutoTrade.xml "mainPanel".
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/tween/Held.h"
#include "rt/Weakly.h"

namespace game::module::autotrade {

class AutoTradeTab : public display::GameSprite {
    RT_CLASS(AutoTradeTab, display::GameSprite)
public:
    static constexpr std::int32_t shipEachNum = 6;
    static constexpr std::int32_t partnerEachNum = 6;
    static constexpr const char16_t* SHIPCATEGORY = u"ship";
    static constexpr const char16_t* PARTNERCATEGORY = u"partner";
    static constexpr const char16_t* TEMP_SHIP = u"tempShip";
    static constexpr const char16_t* TEMP_CAPTAIN = u"tempCaptain";

    AutoTradeTab();
    ~AutoTradeTab() override;

    // The tab the route window made; null before.
    static rt::Ref<AutoTradeTab> instance();
    static void setInstance(const rt::Ref<AutoTradeTab>& tab);
    // The remembered ship and captain of a new route (null when none).
    static rt::Ref<vo::shipyard::ShipSimpleVO>& tempShipSimpleVO();
    static rt::Ref<vo::partners::PartnerSimpleVO>& tempPartnerSimpleVO();
    // Forgets both.
    static void clearTempData();

    // The start and target harbours of a new route; setting one shows its goods.
    const rt::Ref<vo::harbor::HarborSimpleVO>& currentStartHarbor() const { return _currentStartHarbor; }
    void currentStartHarbor(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    const rt::Ref<vo::harbor::HarborSimpleVO>& currentTargetHarbor() const { return _currentTargetHarbor; }
    void currentTargetHarbor(const rt::Ref<vo::harbor::HarborSimpleVO>& value);
    // The goods tips of the harbours' specialty icons: the item tip of the commodity.
    void onGoodsMouseOver(rt::MouseEvent& e);
    void onGoodsMouseOut(rt::MouseEvent& e);

    // The guide arrow's stage point at the auto-commission button; null while a route is shown.
    rt::Ref<rt::Point> getAutoSetBtnPoint() const;

    // Whether a ship or captain cannot go on a route (a fleet slot, a post, a ship commanded).
    static bool checkStatus(const rt::Value& obj);

    // The harbour of the guide's last same-harbour finding; the route map resets it.
    std::uint32_t harbor_id = 0;
    // The player has as many routes as the peerage allows (by equality).
    bool isLineFull = false;

    rt::Ref<components::Button> autoCommissionBtn, commissionBtn, cancelBtn;
    rt::Ref<display::GameTextField> tradingProfits, usedTime, loadText, speedText, ruleText, tradeRateText, dailyProfit,
        port1Name, port2Name;
    rt::Ref<rt::DisplayObject> selectShip, selectCaptain;
    rt::Ref<components::RadioButton> findingRaido1, findingRaido2;
    // The application build's harbour buttons beside the start and target harbours (null in the
    // web build): each opens its harbour's tip.
    rt::Ref<rt::DisplayObject> increaseBtn, increaseBtn2;

    const rt::Ref<components::velmarComponents::List>& shipList() const { return _shipList; }
    const rt::Ref<components::velmarComponents::List>& captainList() const { return _captainList; }
    const rt::Ref<ui::Page1>& shipPage() const { return _shipPage; }
    const rt::Ref<ui::Page1>& captainPage() const { return _captainPage; }
    const rt::Ref<components::MyComboBox>& routeComboBox() const { return _routeComboBox; }
    const rt::Ref<components::CheckBox>& checkBox() const { return _checkBox; }
    const rt::Ref<components::TextLink>& port1Btn() const { return _port1Btn; }
    const rt::Ref<components::TextLink>& port2Btn() const { return _port2Btn; }
    const rt::Ref<rt::Sprite>& harbor1GoodsLayer() const { return _harbor1GoodsLayer; }
    const rt::Ref<rt::Sprite>& harbor2GoodsLayer() const { return _harbor2GoodsLayer; }
    const rt::Ref<vo::shipyard::ShipSimpleVO>& currentShip() const { return currentShipSimpleVO; }
    const rt::Ref<vo::partners::PartnerSimpleVO>& currentPartner() const { return currentPartnerSimpleVO; }
    const rt::Ref<game::utils::HashMap>& shipData() const { return shipTempData; }
    const rt::Ref<game::utils::HashMap>& partnerData() const { return partnerTempData; }
    // The routes the combo box lists, in its order.
    const std::vector<rt::Ref<vo::autotrade::RouteVO>>& comboRoutes() const { return _comboRoutes; }

protected:
    void startup() override;
    void reset() override;

private:
    // The specialty icons of a harbour of the player's harbour map, 45 apart, each with its goods tip.
    void showGoods(rt::DisplayObjectContainer& layer, std::uint32_t harborId);
    // Lists and pages.
    void onShipsUpdate(const rt::Ref<game::utils::HashMap>& value);
    void onPartnersUpdate(const rt::Ref<game::utils::HashMap>& value);
    void onRoutesUpdate(const rt::Ref<game::utils::HashMap>& value);
    void onSelectRoutesUpdate(const rt::Ref<vo::autotrade::RouteVO>& route);
    void groupSelect(rt::Event& e);
    void showGroup(std::int32_t index);
    void shipPageChange(events::core::PageEvent& e);
    void captainPageChange(events::core::PageEvent& e);
    void showShipPage();
    void showCaptainPage();
    void initListEvent(bool ship);
    void initShipAndPartnerData(const rt::Ref<vo::autotrade::RouteVO>& route);

    // Assignment.
    static bool checkData(const rt::Value& obj, const rt::Value& current);
    bool checkPosition(const rt::DisplayObject& slot) const;
    void listenToCell(rt::DisplayObject& cell, bool ship, bool slotItem);
    void mouseDown(rt::MouseEvent& e);
    void mouseUp(rt::MouseEvent& e);
    void doubleClickEvent(rt::MouseEvent& e);
    void decide(const rt::Ref<rt::Sprite>& item, bool ship, bool onSlot, bool byDoubleClick);
    void tweenLiteToInitPosition(const rt::Ref<rt::Sprite>& item, bool ship);
    void clearMouseEvent(bool flag);
    void refresh(bool ship);
    void setShipEvent(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);
    void setPartnerEvent(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void setShipPosition();
    void setPartnerPosition();
    void setShipAndPartnerPosition();
    void clearTempShip();
    void clearTempCaptain();
    void clearSlotItems();
    void clear();
    void endDrag();
    bool inList(const rt::DisplayObject& item) const;

    // The preview.
    void review();
    void getPreviewData();
    void getTempPreviewData();
    void onProfitUpdate(std::uint32_t profit);
    void onRuntimeUpdate(std::uint32_t runtime);
    void onDiscountUpdate(std::int32_t discount);
    void onRunTimeChange(std::uint32_t runtime, bool countUp);
    // A count-up of field from one value to another: shown at each 100 ms tick of its own timer
    // (ticks repeats), reaching the target after 0.5 s; the field flashes green when it rose, red
    // when not. A newer count-up of the field stops the older one.
    struct CountUp;
    void countUp(CountUp& c, const rt::Ref<display::GameTextField>& field, double from, double to, std::int32_t ticks);
    void tick(CountUp& c);
    void resteTimer(CountUp& c);
    void stopCountUps();

    // Actions.
    void onClick(rt::MouseEvent& e);
    void onPort1BtnClick(rt::Event& e);
    void onPort2BtnClick(rt::Event& e);
    void onComboBoxChange(rt::Event& e);
    void checkboxClick(rt::Event& e);
    void autoSetGoldenLine(bool autoCD);
    void setGoldenLine(bool autoCD);
    void goldRouteCheck(bool autoSet);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void initBtnHandler();
    void increaseBtnClickHandler(bool start);

    // The guide.
    bool checkGuide() const;
    void guideAutoTrade();
    void guideHandler();
    bool checkCanAutoTrade();
    rt::Ref<rt::Point> getPort1Point() const;
    rt::Ref<rt::Point> getPort2Point() const;

    // Tips and the captain options.
    void shipMouseOver(rt::MouseEvent& e);
    void shipMouseOut(rt::MouseEvent& e);
    void partnerMouseOver(rt::MouseEvent& e);
    void partnerMouseOut(rt::MouseEvent& e);
    void onMouseOver(rt::Event& e);
    void onMouseOut(rt::Event& e);
    void onSelectPartnerRollOver(rt::MouseEvent& e);
    void onSelectPartnerRollOut(rt::MouseEvent& e);
    void showPartnerTooltip(const rt::Ref<vo::partners::PartnerSimpleVO>& partner);
    void hidePartnerTooltip();
    void partnerMouseClick(rt::MouseEvent& e);
    void placeOptions(const rt::DisplayObject& item);
    void onCompleteFun();

    rt::Ref<vo::autotrade::AutoTradeVO> _autoTradeVO;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::partners::PartnersVO> _partnersVO;
    rt::Ref<components::velmarComponents::List> _shipList, _captainList;
    rt::Ref<ui::Page1> _shipPage, _captainPage;
    rt::Ref<components::MyComboBox> _routeComboBox;
    rt::Ref<components::CheckBox> _checkBox;
    rt::Ref<components::TextLink> _port1Btn, _port2Btn;
    rt::Ref<components::RadioButtonGroup> _group;
    rt::Ref<rt::Sprite> _harbor1GoodsLayer, _harbor2GoodsLayer;
    rt::Ref<vo::harbor::HarborSimpleVO> _currentStartHarbor, _currentTargetHarbor;
    rt::Ref<vo::shipyard::ShipSimpleVO> currentShipSimpleVO;
    rt::Ref<vo::partners::PartnerSimpleVO> currentPartnerSimpleVO;
    rt::Ref<game::utils::HashMap> shipTempData, partnerTempData;
    std::vector<rt::Ref<vo::autotrade::RouteVO>> _comboRoutes;
    std::map<rt::String, std::pair<double, double>> initShipObj, initPartnerObj;
    rt::Ref<rt::Sprite> currentItem;
    rt::Weak<rt::Sprite> _currentItem;  // the cell whose return glide ran last
    unsigned timeOutId = 0;
    std::uint32_t _Profit = 0;
    std::uint32_t oldProfit = 0;
    double oldRuntimeProfit = 0;
    struct CountUp {
        rt::Ref<rt::Timer> timer;
        rt::tween::Held<> tint;
        rt::Ref<display::GameTextField> field;
        double from = 0, to = 0;
        rt::Connections listeners;
    };
    CountUp _profitCountUp, _dailyCountUp;
    bool _isFirst = false, _runFirst = false;
    game::utils::CellDrag _drag;
    // Bound while the tab is shown.
    rt::Ref<game::utils::bind::BindUtils> onShipsUpdateBind, onPartnersUpdateBind;
    rt::Connections _dragListeners;  // the release of the drag under way
    rt::Connections _cellListeners;  // on the shown pages' cells and the slot cells
    rt::Connections _tabListeners;   // for the tab's life
    rt::Connections _listeners;      // of a visit
    game::utils::bind::Bindings _bindings;  // the last member: it goes first
};

}  // namespace game::module::autotrade
