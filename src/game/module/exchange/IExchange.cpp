/*
 * Registers the interface with the runtime's class system, without listing any members.
 */
#include "game/module/exchange/IExchange.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(IExchange, "game.module.exchange.IExchange") {}

}  // namespace game::module::exchange
