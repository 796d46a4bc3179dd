/*
 * Registers the interface's runtime class information, with no members exposed by name.
 */
#include "game/module/corps/ICorps.h"

namespace game::module::corps {

RT_DEFINE_CLASS(ICorps, "game.module.corps.ICorps") {}

}  // namespace game::module::corps
