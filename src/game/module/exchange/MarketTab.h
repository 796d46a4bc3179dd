#pragma once
// The exchange window's tab "exchangeMarketTab".
#include "game/display/GameSprite.h"
#include "rt/Connections.h"

namespace game::module::exchange {

class MarketTab : public display::GameSprite {
    RT_CLASS(MarketTab, display::GameSprite)
public:
    MarketTab();
    ~MarketTab() override;
};

}  // namespace game::module::exchange
