/*
 * Registers the shipyard window's interface with the runtime's reflection, declaring no members.
 */
#include "game/module/shipyard/IShipyard.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(IShipyard, "game.module.shipyard.IShipyard") {}

}  // namespace game::module::shipyard
