/*
 * Registers the interface's name for reflection and adds no members.
 */
#include "game/module/war/IWar.h"

namespace game::module::war {

RT_DEFINE_CLASS(IWar, "game.module.war.IWar") {}

}  // namespace game::module::war
