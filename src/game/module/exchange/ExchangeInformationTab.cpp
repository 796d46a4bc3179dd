#include "game/module/exchange/ExchangeInformationTab.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(ExchangeInformationTab, "game.module.exchange.ExchangeInformationTab") {}

ExchangeInformationTab::ExchangeInformationTab() { setName(u"exchangeInformationTab"); }

ExchangeInformationTab::~ExchangeInformationTab() = default;

}  // namespace game::module::exchange
