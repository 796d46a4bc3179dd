#include "game/commands/dock/DockSupplyCommand.h"

namespace game::commands::dock {

void DockSupplyCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::dock
