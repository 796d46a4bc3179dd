/*
 * Passes both directions to the shared applicant steps: the event's user_id and page go out, and
 * answeredApplicant receives the success flag unchecked.
 */
#include "game/commands/guild/AcceptGuildRequesCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> AcceptGuildRequesCommand::params() { return steps::applicantAnswer(event().user_id, event().page); }

void AcceptGuildRequesCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    steps::answeredApplicant(isSuccessful, data);
}

}  // namespace game::commands::guild
