/*
 * Runs a member's donation reply through the shared steps for figures, skill and membership,
 * without touching the guild shown or its own donation totals.
 */
#include "game/commands/guild/DonateGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void DonateGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::memberDonations(data);
    steps::replaceSkill(u"DonateGuildCommand", RECORD.actionText(), data);
    steps::memberRole(u"DonateGuildCommand", RECORD.actionText(), data, true);
}

}  // namespace game::commands::guild
