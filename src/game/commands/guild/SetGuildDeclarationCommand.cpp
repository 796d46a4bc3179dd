/*
 * Accepts the declaration reply without reading its flag or data.
 */
#include "game/commands/guild/SetGuildDeclarationCommand.h"

namespace game::commands::guild {

void SetGuildDeclarationCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::guild
