/*
 * Registers IFight under its dotted name, with no members listed.
 */
#include "game/module/fight/IFight.h"

namespace game::module::fight {

RT_DEFINE_CLASS(IFight, "game.module.fight.IFight") {}

}  // namespace game::module::fight
