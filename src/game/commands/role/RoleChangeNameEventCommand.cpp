/*
 * Runs the event's function after a success; an event without one is passed over.
 */
#include "game/commands/role/RoleChangeNameEventCommand.h"

namespace game::commands::role {

void RoleChangeNameEventCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful && event().fun) event().fun();
}

}  // namespace game::commands::role
