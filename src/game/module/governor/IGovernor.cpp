/*
 * Registers the interface for reflection, with no members of its own.
 */
#include "game/module/governor/IGovernor.h"

namespace game::module::governor {

RT_DEFINE_CLASS(IGovernor, "game.module.governor.IGovernor") {}

}  // namespace game::module::governor
