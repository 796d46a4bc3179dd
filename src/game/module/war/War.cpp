#include "game/module/war/War.h"

#include "game/controls/WarController.h"
#include "game/mvc/control/FrontController.h"

namespace game::module::war {

RT_DEFINE_CLASS(War, "game.module.war.War") { c.implements<IWar>().staticInstance(); }

War::War(Token) { setName(u"war"); }

void War::onCreated(Token) { mvc::control::FrontController::install<controls::WarController>(); }

War::~War() = default;

// The scene's parts (the fleet grid, the target bar and the buff text) are not built yet; the
// model a reply applied is what they will read.
void War::initData() {}

}  // namespace game::module::war
