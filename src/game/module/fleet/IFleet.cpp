/*
 * Defines the runtime class of the fleet window interface, without named members.
 */
#include "game/module/fleet/IFleet.h"

namespace game::module::fleet {

RT_DEFINE_CLASS(IFleet, "game.module.fleet.IFleet") {}

}  // namespace game::module::fleet
