#pragma once
// The exchange window's trading tab. Left, the goods of the harbour where the fleet lies (two
// columns of GoodsBoxes 145 apart, rows 60 apart, in ascending harbour scale, at most
// GoodsBox::MAX_IN_COLUMN); right, the fleet's cargo six boxes a page (ShipGoodsBoxes, the staged
// purchases first). The player stages one deal on a working copy of the exchange information:
// touching a goods box loads what the free cargo space allows (a staged line, CargolItemVO::staged,
// merged by goods name); touching a staged line gives it back whole; touching real cargo puts all
// of it on sale and frees its space. The figures (TradeMath::dealTotals, exact in 64 bits, written
// as plain decimals): income, cost, coins after the deal, profit with its bonus in green when it is
// at least 1, and cargo used against capacity. The deal button (enabled while something is staged)
// sends one "exchange/trade"; purchases go through the trade cool-down and token test first (a
// record without queues tests ordinal 0) unless the harbour celebrates. Every new exchange
// information drops the staging.
//
// One-click sell, purchase (the token test, or straight to the server in a celebrating harbour)
// and trade; the trade tokens "tokens/total" with the tip of their return and the buy-token
// button right of them when they are used up and can be bought; the market refresh count-down
// on the shared one-second timer under getKey(), which asks "exchange/get" on its last tick and
// keeps counting while the tab is hidden.
//
// Shown (startup): asks "exchange/get", listens to its buttons and the pager, binds the exchange
// information. Hidden (reset): drops the staging, stops the count-down, lets the guide show
// again. Its bindings and its timer key end with it.
//
// Layout: the element "exchangeTab" of Constants::UIC_EXCHANGE: its texts and buttons by field
// name, harborGoods, shipsGoods, shipsGoodsPage (places).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class ExchangeTab : public display::GameSprite {
    RT_CLASS(ExchangeTab, display::GameSprite)
public:
    static constexpr std::int32_t PAGE_SIZE = 6;
    // The notice posted on the exchange channel when the tab is hidden.
    static constexpr const char16_t* CLOSE_NOTICE = u"关闭交易界面";

    ExchangeTab();

    void startup() override;
    void reset() override;

    // The shared timer's key of the refresh count-down (this tab's alone).
    rt::String getKey() const { return u"exchangeTabRefreshLeftTime"; }
    // The cool-down model's name of the trade record.
    rt::String getExchangeKey() const { return u"exchange"; }
    rt::Ref<rt::Point> getAutoSellBtnPoint();
    rt::Ref<rt::Point> getAutoPurchaseBtnPoint();

    // The layout's parts.
    rt::Ref<display::GameTextField> _cargoNum, _totalIn, _leftCoins, _totalOut, _profit, _limitNum, newSeaRole,
        _refreshLeftTimeText;
    rt::Ref<components::Button> _autoExchangeBtn, _dealOkbtn, _allSellBtn, _allPurchaseBtn, _backUpbtn, _resetBtn,
        clearToken;
    rt::Ref<rt::Sprite> _harborGoods, _shipsGoods;
    rt::Ref<ui::Page1> _page;

    // What the tab shows and stages.
    const rt::Ref<vo::exchange::ExchangeInfoVO>& vo() const { return _vo; }
    const std::vector<rt::Ref<vo::exchange::SpecialItemVO>>& specialties() const { return _specialties; }
    // The staged purchases, then the cargo.
    const std::vector<rt::Ref<vo::exchange::CargolItemVO>>& cargoes() const { return _cargoes; }
    const std::vector<rt::Ref<vo::exchange::CargolItemVO>>& buyArray() const { return _buyArray; }
    const std::vector<rt::Ref<vo::exchange::ExchangeTradeItemVO>>& sellArray() const { return _sellArray; }
    std::int32_t refreshLeftTime() const { return _refreshLeftTime; }
    // The cargo in use: the cargo left plus the staged purchases.
    std::int64_t getCargoesNum() const;

    // The boxes drawn now.
    const std::vector<rt::Ref<exchange::GoodsBox>>& goodsBoxes() const { return _goodsBoxes; }
    const std::vector<rt::Ref<exchange::ShipGoodsBox>>& shipBoxes() const { return _shipBoxes; }

    // The touches (as the boxes' skins and buttons deliver them).
    void stagePurchase(const rt::Ref<vo::exchange::SpecialItemVO>& goods);
    void touchCargo(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void onResetBtn(rt::MouseEvent* e = nullptr);

private:
    void exchangeInfoUpdate(const rt::Value& value);
    void exchangeCDChange(const rt::Value& value);
    void exchangeLeftTimeUpdate(const rt::Value& value);
    void roleUpdate(const rt::Value& value);

    void review();
    void rebuildCargoes();
    void total();
    void reviewOKBtn();
    void addToShip(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void delToShip(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void delToSource(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void addToSell(const rt::Ref<vo::exchange::CargolItemVO>& line, std::int32_t amount);

    void onDealBtn(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void onAllSellBtn(rt::MouseEvent& e);
    void onAllPurchaseBtn(rt::MouseEvent& e);
    void requestAutoFun(bool autoCD);
    void onAutoExchangeBtn(rt::MouseEvent& e);
    void onCloseBtn(rt::MouseEvent& e);
    void click_clearToken(rt::MouseEvent& e);
    void onResetClick(rt::MouseEvent& e) { onResetBtn(&e); }
    void showNewSeaRole(rt::MouseEvent& e);
    void pageChange(events::core::PageEvent& e);

    void updateRefreshTime(std::int32_t seconds);
    void reviewRefreshLeftTime();
    void onTimer(rt::Event& e);
    void stopTimer();

    void goodsOver(const rt::Ref<vo::exchange::SpecialItemVO>& goods);
    void cargoOver(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void tipOut();

    // The trade record, made empty in the cool-down model when there is none.
    rt::Ref<vo::main::CoolDownSimpleVO> tradeRecord() const;
    std::uint32_t harborId() const;

    ui::Layout config;
    std::int32_t _refreshLeftTime = 0;
    rt::Value _style3 = rt::null;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    rt::Ref<vo::exchange::ExchangeInfoVO> _vo;
    std::vector<rt::Ref<vo::exchange::SpecialItemVO>> _specialties;
    std::vector<rt::Ref<vo::exchange::CargolItemVO>> _shipCargoes;  // the cargo not put on sale
    std::vector<rt::Ref<vo::exchange::CargolItemVO>> _cargoes;
    std::vector<rt::Ref<vo::exchange::HotsItemVO>> _hots;
    std::vector<rt::Ref<vo::exchange::CargolItemVO>> _buyArray;
    std::vector<rt::Ref<vo::exchange::ExchangeTradeItemVO>> _sellArray;
    std::vector<rt::Ref<exchange::GoodsBox>> _goodsBoxes;
    std::vector<rt::Ref<exchange::ShipGoodsBox>> _shipBoxes;
    bool _timerOn = false;
    rt::Ref<utils::bind::BindUtils> _bindExchangeInfo;  // bound while shown
    rt::Connections _boxListeners;
    rt::Connections _listeners;  // the last members: they go first
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the count-down's tick, gone with the tab
};

}  // namespace game::module::exchange
