/*
 * Drops outcome and reply alike; nothing is stored here.
 */
#include "game/commands/shipyard/reform/GetReformCommand.h"

namespace game::commands::shipyard::reform {

void GetReformCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::shipyard::reform
