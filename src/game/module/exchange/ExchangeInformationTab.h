#pragma once
// The exchange window's trade information tab ("exchangeInformationTab"): the fleet's cargo as
// a strip of at most nine ShipGoodListItem cells, and under it one HarborGoodsListItem row per
// known harbour with its prices of every cargo goods, sorted by the price of the selected goods
// (highest first, equal prices the higher harbour id first). Prices are matched to the selected
// goods by goods id; a harbour that does not quote it sorts last. A harbour without goods in the
// trade information leaves no list at all. Showing a cargo asks "exchange/get_info" (nothing
// carried: the message "1500127" and no request); new trade information rebuilds the list even
// while hidden, and in the new sea shows the link back to the old sea (harbour 1).
//
// Layout: the element "exchangeInformationTab" of Constants::UIC_EXCHANGE: scrollHeight,
// _backUpbtn by name, leftBtn and rightBtn (view, property), shipList, scrollBar, backTo,
// harborList (property, lineHeight).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class ExchangeInformationTab : public display::GameSprite {
    RT_CLASS(ExchangeInformationTab, display::GameSprite)
public:
    static constexpr std::int32_t SHIP_CELLS = 9;

    ExchangeInformationTab();

    void startup() override;
    void reset() override;

    // Rebuilds the harbour list sorted by the price of the cargo's goods at index key.
    void setHarborGoodList(const rt::Ref<vo::exchange::ExchangeInformationVO>& value, std::uint32_t key = 0);

    rt::Ref<components::Button> _backUpbtn;
    rt::Ref<rt::DisplayObject> _leftBtn, _rightBtn;
    rt::Ref<components::velmarComponents::List> _shipList, _hirborList;
    rt::Ref<components::MyScrollBar> scrollBar;
    rt::Ref<display::GameTextField> backToOldSea;

private:
    void exchangeInfoUpdate(const rt::Value& value);
    void exchangeInformationVOChange(const rt::Value& value);
    void onShipListMouseClick(components::velmarComponents::events::ListEvent& e);
    void onShipListMouseOver(components::velmarComponents::events::ListEvent& e);
    void onShipListMouseOut(components::velmarComponents::events::ListEvent& e);
    void backtoOldSea(rt::MouseEvent& e);
    void onCloseBtn(rt::MouseEvent& e);
    void removeHarborList();

    rt::Ref<vo::exchange::ExchangeInfoVO> _exchangeInfoVO;
    rt::Ref<vo::exchange::ExchangeInformationVO> _exchangeInformationVO;
    rt::Ref<utils::bind::BindUtils> _bindUtils;  // bound while shown
    rt::Connections _shownListeners;
    rt::Connections _listeners;  // the last members: they go first
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::exchange
