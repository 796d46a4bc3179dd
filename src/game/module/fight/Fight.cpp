#include "game/module/fight/Fight.h"

namespace game::module::fight {

RT_DEFINE_CLASS(Fight, "game.module.fight.Fight") { c.implements<IFight>().staticInstance(); }

Fight::Fight(Token) { setName(u"fight"); }

Fight::~Fight() = default;

}  // namespace game::module::fight
