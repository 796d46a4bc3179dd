/*
 * Registers the window interface with the reflection system; it holds no behaviour.
 */
#include "game/module/autotrade/IAutoTradeWindow.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(IAutoTradeWindow, "game.module.autotrade.IAutoTradeWindow") {}

}  // namespace game::module::autotrade
