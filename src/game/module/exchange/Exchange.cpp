#include "game/module/exchange/Exchange.h"

namespace game::module::exchange {

RT_DEFINE_CLASS(Exchange, "game.module.exchange.Exchange") { c.implements<IExchange>().staticInstance(); }

Exchange::Exchange(Token) { setName(u"exchange"); }

Exchange::~Exchange() = default;

}  // namespace game::module::exchange
