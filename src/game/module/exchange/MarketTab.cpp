#include "game/module/exchange/MarketTab.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(MarketTab, "game.module.exchange.MarketTab") {}

MarketTab::MarketTab() { setName(u"exchangeMarketTab"); }

MarketTab::~MarketTab() = default;

}  // namespace game::module::exchange
