/*
 * Applies a withdrawn application to the guild list, the membership and the application counts, in
 * that order, through the shared guild steps.
 */
#include "game/commands/guild/CancelJoinGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void CancelJoinGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The guild comes from the event that was sent, not from the reply.
    steps::listedGuild(event().guild_id, false);
    steps::memberRole(u"CancelJoinGuildCommand", RECORD.actionText(), data, true);
    steps::joinRequires(data);
}

}  // namespace game::commands::guild
