#include "game/module/war/War.h"

namespace game::module::war {

RT_DEFINE_CLASS(War, "game.module.war.War") { c.implements<IWar>().staticInstance(); }

War::War(Token) { setName(u"war"); }

War::~War() = default;

}  // namespace game::module::war
