#include "game/module/exchange/ShopPanel.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(ShopPanel, "game.module.exchange.ShopPanel") {}

ShopPanel::ShopPanel(Token) {}

void ShopPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::exchange
