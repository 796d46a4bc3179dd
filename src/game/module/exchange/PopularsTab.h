#pragma once
// The exchange window's popular goods tab ("popularsTab"), the screen of the popular-goods world
// activity. One of four views, chosen when shown: purchase (the activity runs in the harbour the
// fleet lies in: asks "exchange/get_populars", shows the goods two columns 145 apart and rows 60
// apart, the cargo, the tokens, the purchase cool-down and the ranking), elsewhere (a link that
// sails to the activity's harbour), no activity (a link to the activity calendar) and carrier
// (the carrier activity's daily count-down to 21:00 local time and its ranking). The purchase
// goes through the token and cool-down test; the goods box offers no more than the activity has
// left. The count-downs run on the shared one-second timer under getPopularKey() and
// "liaoningTimeManager"; both go with the tab.
//
// Layout: the element "popularsTab" of Constants::UIC_EXCHANGE: its texts and buttons by field
// name, harborGoods, shipsGoods, list (places).
#include <cstdint>
#include <vector>

#include "game/display/GameSprite.h"
#include "rt/Connections.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt
namespace game::components {
class Button;
}
namespace game::components::velmarComponents {
class List;
}
namespace game::display {
class GameTextField;
}
namespace game::utils::bind {
class BindUtils;
}
namespace game::vo::exchange {
class ExchangeInfoVO;
class SpecialItemVO;
}  // namespace game::vo::exchange
namespace game::vo::main {
class CoolDownSimpleVO;
}
namespace game::module::exchange::exchange {
class GoodsBox;
class ShipGoodsBox;
}  // namespace game::module::exchange::exchange

namespace game::module::exchange {

class PopularsTab : public display::GameSprite {
    RT_CLASS(PopularsTab, display::GameSprite)
public:
    static constexpr const char16_t* CARRIER_KEY = u"liaoningTimeManager";

    PopularsTab();
    ~PopularsTab() override;

    void startup() override;
    void reset() override;

    rt::String getPopularKey() const { return u"popularCDLeft"; }
    // The carrier count-down at a local time of h:m:s: the exact time to the next 21:00, "H:MM:SS".
    static rt::String carrierCountDown(std::int32_t h, std::int32_t m, std::int32_t s);

    rt::Ref<display::GameTextField> _cargoNum, _getGoodsCd, _tokenLeft, _tokenUp, roleQuantity, worningTxt,
        harboTitle, shipTitle, roleToken, cdLable, ranktitle, rankQuantity, liaoningInfo, liaoningInfoLink, _buyLeftTime;
    rt::Ref<components::Button> _allPurchaseBtn, _backUpbtn, clearToken;
    rt::Ref<rt::Sprite> _harborGoods, _shipsGoods;
    rt::Ref<components::velmarComponents::List> _list;

    // The warning link's harbour (0: the link opens the activity calendar).
    std::uint32_t harborId() const { return _harbor_id; }
    std::int32_t getPopularTime() const { return _getPopularTime; }
    const std::vector<rt::Ref<exchange::GoodsBox>>& goodsBoxes() const { return _goodsBoxes; }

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
    void onCloseBtn(rt::MouseEvent& e);
    void gotoActivityTab(rt::MouseEvent& e);
    void refreshGoodsNum();
    void showPurchase(bool shown);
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
    std::vector<rt::Ref<exchange::GoodsBox>> _goodsBoxes;
    std::vector<rt::Ref<exchange::ShipGoodsBox>> _shipBoxes;
    bool _popularTimerOn = false, _carrierTimerOn = false;
    rt::Ref<utils::bind::BindUtils> _BindUtilsPopular, _BindUtilsCD, _bindWorldGame;
    rt::Connections _cdListener;     // "popularCDUpdate" on "main"
    rt::Connections _shownListeners;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::exchange
