/*
 * Passes both directions to the shared applicant steps, just as accepting does: user_id and page
 * go out, and the unchecked success flag comes back with the reply.
 */
#include "game/commands/guild/DenialGuildRequestCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> DenialGuildRequestCommand::params() { return steps::applicantAnswer(event().user_id, event().page); }

void DenialGuildRequestCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    steps::answeredApplicant(isSuccessful, data);
}

}  // namespace game::commands::guild
