#pragma once
// The exchange window: a tab window of four tabs, in this order: trading ("exchangeTab",
// ExchangeTab), trade information ("exchangeInformationTab"), popular goods ("popularsTab",
// hidden in the new sea; shown once the popular goods feature is open) and market trends
// ("exchangeMarketTab"). Building it makes the exchange front controller (ExchangeController),
// so the exchange requests the tabs post on Constants::MN_EXCHANGE are served from then on; a
// CloseEvent::CLOSE on that channel closes the window.
//
// Over the tabs, the hot-goods marker ("hotSprit") follows the main model's exchange
// information: hidden without popular goods, else the first popular goods and the harbour that
// asks for it ("1500134" when that is the harbour the fleet lies in, else "1500131" naming the
// harbour; touching the title then sails toward it). In the new sea its content is not
// refreshed. A popular goods or harbour missing from the static tables leaves it as it was.
//
//   auto m = Exchange::instance();   // made on first access, kept for the run
//
// Layout: the document Constants::UIC_EXCHANGE: npc (name), hotSprit (view, property,
// titleTxt, inforTxt), and one element per tab.
#include "game/Forward.h"
#include "game/module/TabWindow.h"
#include "game/module/exchange/IExchange.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Singleton.h"

namespace game::module::exchange {

class ExchangeTab;
class ExchangeInformationTab;
class PopularsTab;
class MarketTab;

class Exchange : public TabWindow, public IExchange, public rt::Singleton<Exchange> {
    RT_CLASS(Exchange, TabWindow)
public:
    explicit Exchange(Token);
    void onCreated(Token);
    static rt::Ref<Exchange> instance() { return getInstance(); }

    void startup() override;
    void reset() override;

    rt::Ref<rt::Point> getAutoSellBtnPoint() override;
    rt::Ref<rt::Point> getAutoPurchaseBtnPoint() override;

    const rt::Ref<ExchangeTab>& exchangeTab() const { return _exchangeTab; }
    const rt::Ref<ExchangeInformationTab>& exchangeInformationTab() const { return _exchangeInformationTab; }
    const rt::Ref<PopularsTab>& popularsTab() const { return _popularsTab; }
    const rt::Ref<MarketTab>& marketTab() const { return _marketTab; }

    // The hot-goods marker and its parts.
    rt::Ref<rt::Sprite> _hotSprit;
    rt::Ref<components::GameLoader> _goodsImgLoade;
    rt::Ref<display::GameTextField> titleTxt, inforTxt;

private:
    void init();
    void exchangeInfoHotUpdate(const rt::Value& value);
    void setHotSprit(const rt::Value& value);
    void gotoHarborClick(rt::MouseEvent& e);
    void onClose(rt::Event& e);
    bool hotHarbourIsHere() const;

    rt::Ref<ExchangeTab> _exchangeTab;
    rt::Ref<ExchangeInformationTab> _exchangeInformationTab;
    rt::Ref<PopularsTab> _popularsTab;
    rt::Ref<MarketTab> _marketTab;
    rt::Ref<vo::harbor::HarborSimpleVO> _HarborSimpleVO;
    rt::Ref<vo::exchange::SpecialItemVO> _SpecialItemVO;
    rt::Connections _listeners;  // the last members: they go first
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::exchange
