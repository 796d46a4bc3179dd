#pragma once
// A row of the trade records (a TradeSimpleVO): the purchase and sale harbours (links that sail
// there when the harbour is discovered, else the notice "200129" with its title), the goods'
// titles each followed by a space, the profit with its sign, a delete button (after a
// confirmation, NavigateDeleteHistoryEvent) and the automatic trade button (the navigate and
// trade cool-down checks, then NavigateAutoTradeEvent; a cool-down without a queue ends the
// click without a request). Layout: the "exchangeRecordItem" element of the navigation layout's
// trade records. A value other than a trade route leaves the row empty. Named by its index.
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::navigate {

class ExchangeRecordItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(ExchangeRecordItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    ExchangeRecordItem();

    bool auto_cd = false;
    bool auto_token = false;
    rt::Ref<display::GameTextField> purchaseHarborText, sellHarborText, commoditiesText, profitText;
    rt::Ref<rt::DisplayObject> deleteBtn, coinImg;

protected:
    void dataChanged() override;

private:
    void onPurchaseClick(rt::MouseEvent& e);
    void onSellClick(rt::MouseEvent& e);
    void sailTo(const rt::Ref<vo::discover::DiscoverSimpleHarborVO>& harbor, const rt::String& title);
    void onDeleteClick(rt::MouseEvent& e);
    void onDeleteClose(events::core::CloseEvent& e);
    void onCoinClick(rt::MouseEvent& e);
    void requestFun(bool autoCD);
    void requestFun2(bool autoToken);

    rt::Ref<vo::discover::DiscoverSimpleHarborVO> _purchaseHarborSimpleVO, _sellHarborSimpleVO;
    rt::String _purchaseHarborTitle, _sellHarborTitle;
    rt::Ref<vo::discover::TradeSimpleVO> obj;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::navigate
