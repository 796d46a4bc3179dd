/*
 * Passes a successful reply to the shared bidding step, which keeps the held figures when the new
 * ones are refused.
 */
#include "game/commands/guild/GuildGetBidInfoCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void GuildGetBidInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::bidInfo(u"GuildGetBidInfoCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::guild
