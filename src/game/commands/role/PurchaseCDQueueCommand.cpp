/*
 * Does nothing with the reply beyond the common handling.
 */
#include "game/commands/role/PurchaseCDQueueCommand.h"

namespace game::commands::role {

void PurchaseCDQueueCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::role
