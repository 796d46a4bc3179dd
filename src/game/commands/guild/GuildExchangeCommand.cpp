/*
 * Hands a successful exchange reply to the shared membership step, whose result is not needed, and
 * changes nothing else.
 */
#include "game/commands/guild/GuildExchangeCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void GuildExchangeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::memberRole(u"GuildExchangeCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::guild
