/*
 * Brings the window to the invitation entry and redraws the calendar after a success; the reply's
 * data is not read here.
 */
#include "game/commands/assistent/AssistentTakeInviteRewardsCommand.h"

#include "game/commands/assistent/AssistentReplies.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"

namespace game::commands::assistent {

void AssistentTakeInviteRewardsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (isSuccessful) replies::redrawCalendarOn(vo::assistent::AssistentGameSimpleVO::ACTIVITY_INVITE);
}

}  // namespace game::commands::assistent
