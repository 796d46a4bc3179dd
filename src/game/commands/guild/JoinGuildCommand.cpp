/*
 * Applies a successful join reply through the shared guild steps, then cancels the application
 * panel if one exists.
 */
#include "game/commands/guild/JoinGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/module/guild/ApplyGuild.h"

namespace game::commands::guild {

void JoinGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The guild is found by the id in the request's event, not by the reply.
    steps::listedGuild(event().guild_id, true);
    steps::memberRole(u"JoinGuildCommand", RECORD.actionText(), data, true);
    steps::joinRequires(data);
    if (auto panel = module::guild::ApplyGuild::existing()) panel->cancelHandler(nullptr);
}

}  // namespace game::commands::guild
