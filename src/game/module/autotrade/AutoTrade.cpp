#include "game/module/autotrade/AutoTrade.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(AutoTrade, "game.module.autotrade.AutoTrade") { c.implements<IAutoTrade>().staticInstance(); }

AutoTrade::AutoTrade(Token) { setName(u"autoTrade"); }

AutoTrade::~AutoTrade() = default;

}  // namespace game::module::autotrade
