#include "game/module/exchange/PopularsTab.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(PopularsTab, "game.module.exchange.PopularsTab") {}

PopularsTab::PopularsTab() { setName(u"popularsTab"); }

PopularsTab::~PopularsTab() = default;

}  // namespace game::module::exchange
