/*
 * Accepts the notice reply without reading its flag or data.
 */
#include "game/commands/guild/SetGuildNoticeCommand.h"

namespace game::commands::guild {

void SetGuildNoticeCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::guild
