/*
 * Adds the role's harbour to the base class's params and passes the outcome to the event's
 * callback.
 */
#include "game/commands/harbor/HarborGetInfoCommand.h"

#include "game/commands/common/RoleHarbour.h"
#include "rt/DynObject.h"

namespace game::commands::harbor {

rt::Ref<rt::DynObject> HarborGetInfoCommand::params() { return common::withRoleHarbour(CommandBase::params()); }

void HarborGetInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // Failures arrive here too, so the callback must check the flag itself.
    if (const auto callFun = event().callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::harbor
