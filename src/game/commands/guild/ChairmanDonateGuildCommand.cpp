/*
 * Runs a chairman's donation reply through the shared guild steps, one per group of values, with
 * the guild itself first and the membership last; a failed or missing reply stops before any of
 * them.
 */
#include "game/commands/guild/ChairmanDonateGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void ChairmanDonateGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::guildInformation(u"ChairmanDonateGuildCommand", RECORD.actionText(), data);
    steps::memberDonations(data);
    steps::guildDonations(data);
    steps::replaceSkill(u"ChairmanDonateGuildCommand", RECORD.actionText(), data);
    steps::memberRole(u"ChairmanDonateGuildCommand", RECORD.actionText(), data, true);
}

}  // namespace game::commands::guild
