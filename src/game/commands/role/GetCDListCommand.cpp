/*
 * Takes no step of its own when the reply arrives.
 */
#include "game/commands/role/GetCDListCommand.h"

namespace game::commands::role {

void GetCDListCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::role
