#include "game/module/autotrade/AutoTradeWindow.h"

namespace game::module::autotrade {

RT_DEFINE_CLASS(AutoTradeWindow, "game.module.autotrade.AutoTradeWindow") { c.implements<IAutoTradeWindow>().staticInstance(); }

AutoTradeWindow::AutoTradeWindow(Token) { setName(u"autoTradeWindow"); }

AutoTradeWindow::~AutoTradeWindow() = default;

}  // namespace game::module::autotrade
