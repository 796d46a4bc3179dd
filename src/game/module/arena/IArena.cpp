/*
 * Registers the arena window's interface for reflection, with no properties.
 */
#include "game/module/arena/IArena.h"

namespace game::module::arena {

RT_DEFINE_CLASS(IArena, "game.module.arena.IArena") {}

}  // namespace game::module::arena
