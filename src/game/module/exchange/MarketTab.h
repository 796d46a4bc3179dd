#pragma once
// The exchange window's market trends tab ("exchangeMarketTab"): the soared goods above and the
// slumped goods categories below, one MarketItem row per goods (category) in the order its first
// entry arrives, each further harbour of it added to that row (the same harbour twice shows
// twice), rows 53 apart, each list in its own scroll bar. Every showing asks "exchange/get_market"
// on "main" and draws the trends held until the reply comes; the trends binding stays on while
// hidden. Hovering a row shows the goods' (category's) item tip; one the static tables do not
// know shows none.
//
// Layout: the element "exchangeMarteTab" of Constants::UIC_EXCHANGE: uplist, downlist,
// backUpbtn by name; soared, slump, upScrollBar, downScrollBar (places); upConfig, downConfig
// (scrollHeight, lineHeight).
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::exchange {

class MarketItem;

class MarketTab : public display::GameSprite {
    RT_CLASS(MarketTab, display::GameSprite)
public:
    static constexpr double ROW_HEIGHT = 53;

    MarketTab();

    void startup() override;
    void reset() override;

    rt::Ref<rt::Sprite> uplist, downlist;
    rt::Ref<components::Button> backUpbtn;
    rt::Ref<rt::Sprite> _soaredSp, _slumpSp;
    rt::Ref<components::MyScrollBar> upScrollbar, downScrollbar;

    // The rows drawn now.
    std::vector<rt::Ref<MarketItem>> soaredRows() const { return rows(_soaredSp); }
    std::vector<rt::Ref<MarketItem>> slumpRows() const { return rows(_slumpSp); }

private:
    void marketInfoUpdate(const rt::Value& value);
    void addItem(const rt::Value& value, const rt::Ref<rt::Sprite>& parent, const char16_t* key);
    void doList();
    void itemOver(const rt::Ref<MarketItem>& row, bool soared);
    void itemOut();
    void onCloseBtn(rt::MouseEvent& e);
    static std::vector<rt::Ref<MarketItem>> rows(const rt::Ref<rt::Sprite>& sp);

    rt::Ref<vo::exchange::MarketMainVO> _marketMainvo;
    rt::Connections _rowListeners;
    rt::Connections _listeners;  // the last members: they go first
    utils::bind::Bindings _bindings;
};

}  // namespace game::module::exchange
