#include "game/commands/role/RolePurchaseVipCommand.h"

namespace game::commands::role {

// The reply's "role" is a common key: the common update has made it the main model's role
// already, so the role-bound views redraw once per reply.
void RolePurchaseVipCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::role
