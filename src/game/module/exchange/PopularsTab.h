#pragma once
// The exchange window's popular goods tab ("popularsTab"), the screen of the popular-goods world
// activity. One of four views, chosen when shown: purchase (the activity runs in the harbour the
// fleet lies in: asks "exchange/get_populars", shows the goods two columns 145 apart and rows 60
// apart (at most GoodsBox::MAX_IN_COLUMN), the cargo, the tokens, the purchase cool-down and the
// ranking), elsewhere (a link that sails to the activity's harbour), no activity (a link to the
// activity calendar) and carrier (the carrier activity's daily count-down to 21:00 local time and
// its ranking; a showing without the carrier activity gives the ranking its own captions back and
// hides the carrier's count-down and link). The purchase goes through the token and cool-down
// test; the goods box offers no more than the activity has left; the token button goes with the
// activity. The count-downs run on the shared one-second timer under getPopularKey() and
// "liaoningTimeManager"; both go with the tab. While the purchase cool-down runs, clearCDBtn
// (right of the count-down) opens the clear-cool-down dialog; the cargo list pages six boxes at a
// time; hovering a goods box shows the item tip, a cargo box the exchange tip.
//
// Layout: the element "popularsTab" of Constants::UIC_EXCHANGE: its texts and buttons by field
// name, harborGoods, shipsGoods, shipsGoodsPage, list (places; list's lineHeight), scrollBar
// (place) and config (scrollHeight). Without the pager's or the scroll bar's style the tab is
// built without them (the cargo list then shows its first page).
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class PopularsTab : public display::GameSprite {
    RT_CLASS(PopularsTab, display::GameSprite)
public:
    static constexpr const char16_t* CARRIER_KEY = u"liaoningTimeManager";

    PopularsTab();

    void startup() override;
    void reset() override;

    rt::String getPopularKey() const { return u"popularCDLeft"; }
    // The carrier count-down at a local time of h:m:s: the exact time to the next 21:00, "H:MM:SS".
    static rt::String carrierCountDown(std::int32_t h, std::int32_t m, std::int32_t s);

    rt::Ref<display::GameTextField> _cargoNum, _getGoodsCd, _tokenLeft, _tokenUp, roleQuantity, worningTxt,
        harboTitle, shipTitle, roleToken, cdLable, ranktitle, rankQuantity, liaoningInfo, liaoningInfoLink, _buyLeftTime;
    rt::Ref<components::Button> _allPurchaseBtn, _backUpbtn, clearToken;
    rt::Ref<rt::DisplayObject> clearCDBtn, bgimg, bgline;
    rt::Ref<rt::Sprite> _harborGoods, _shipsGoods;
    rt::Ref<components::velmarComponents::List> _list;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<ui::Page1> _page;

    // The warning link's harbour (0: the link opens the activity calendar).
    std::uint32_t harborId() const { return _harbor_id; }
    std::int32_t getPopularTime() const { return _getPopularTime; }
    const std::vector<rt::Ref<exchange::GoodsBox>>& goodsBoxes() const { return _goodsBoxes; }
    const std::vector<rt::Ref<exchange::ShipGoodsBox>>& shipBoxes() const { return _shipBoxes; }
    // The item shown by the goods tip (null while no goods tip is open).
    const rt::Ref<vo::item::ItemBasicVO>& itemBasicVO() const { return _itemBasicVO; }

private:
    void exchangeInfoUpdate(const rt::Value& value);
    void popularCDChange(const rt::Value& value);
    void onWorldGameChange(const rt::Value& value);
    void populerLeftTimeUpdate(rt::Event& e);
    void getPopulaReview();
    void getPopulaTimer(rt::Event& e);
    void onTimer(rt::Event& e);
    void onAllPurchaseBtn(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void click_clearToken(rt::MouseEvent& e);
    void click_clearCDBtn(rt::MouseEvent& e);
    void clearCDTooltipBind();
    void onCloseBtn(rt::MouseEvent& e);
    void gotoActivityTab(rt::MouseEvent& e);
    void showLiaoningInfo(rt::MouseEvent& e);
    void pageChange(events::core::PageEvent& e);
    void review();
    void goodsOver(const rt::Ref<vo::exchange::SpecialItemVO>& goods);
    void cargoOver(const rt::Ref<vo::exchange::CargolItemVO>& line);
    void tipsOut();
    void refreshGoodsNum();
    void showPurchase(bool shown);
    // The no-activity view: the calendar link, and none of the purchase elements or gold buttons
    // (the purchase cool-down stops following the model and stops ticking).
    void showNoActivity();
    void clear();
    void stopKey(const rt::String& key);
    std::int64_t getCargoesNum() const;

    std::int32_t _getPopularTime = 0;
    std::uint32_t _harbor_id = 0;
    double _refreshLeftTime = 0;
    rt::Value _style1 = rt::null, _style2 = rt::null, _style3 = rt::null;
    rt::Ref<vo::main::CoolDownSimpleVO> _coolDownSimpleVO;
    rt::Ref<vo::exchange::ExchangeInfoVO> _vo;
    rt::Ref<exchange::GoodsBox> tempGoodsBox;
    rt::Ref<vo::exchange::SpecialItemVO> tempData;
    rt::Ref<vo::item::ItemBasicVO> _itemBasicVO;
    std::vector<rt::Ref<vo::exchange::SpecialItemVO>> _specialties;
    std::vector<rt::Ref<vo::exchange::CargolItemVO>> _cargoes;
    std::vector<rt::Ref<exchange::GoodsBox>> _goodsBoxes;
    std::vector<rt::Ref<exchange::ShipGoodsBox>> _shipBoxes;
    bool _popularTimerOn = false, _carrierTimerOn = false;
    rt::Ref<utils::bind::BindUtils> _bindPopular, _bindCD;  // bound while the purchase view shows
    rt::Connections _cdListener;     // "popularCDUpdate" on "main"
    rt::Connections _shownListeners;
    rt::Connections _boxListeners;  // the boxes' tips, made again with each drawing
    rt::Connections _listeners;  // the last members: they go first
    utils::bind::Bindings _bindings;
    utils::MyTimerManager::Keys _clockKeys;  // the count-downs' ticks, gone with the tab
};

}  // namespace game::module::exchange
