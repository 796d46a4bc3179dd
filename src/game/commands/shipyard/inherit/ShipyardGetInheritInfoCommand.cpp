/*
 * Ignores both the outcome and the reply, so this step changes nothing itself.
 */
#include "game/commands/shipyard/inherit/ShipyardGetInheritInfoCommand.h"

namespace game::commands::shipyard::inherit {

void ShipyardGetInheritInfoCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::shipyard::inherit
