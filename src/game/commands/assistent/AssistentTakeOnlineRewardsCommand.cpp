/*
 * Marks the claimed chest in the held online rewards, then redraws the calendar on the online-time
 * entry. The chest is found by the request's chest_id, as the reply is not read, and it is marked
 * first so that the redraw shows it as taken.
 */
#include "game/commands/assistent/AssistentTakeOnlineRewardsCommand.h"

#include "game/commands/assistent/AssistentReplies.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentVO.h"

namespace game::commands::assistent {

void AssistentTakeOnlineRewardsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    const auto rewards = replies::model().onlineRewards();
    if (!rewards || rewards->length() == 0) return;
    const std::uint32_t chest = event().chest_id;
    for (int i = 0; i < rewards->length(); ++i) {
        const auto reward = rewards->getValueByIndex(i).as<vo::assistent::AssistentOnlineRewardSimpleVO>();
        // Entries of another type are passed over, and the search ends at the first match.
        if (!reward || reward->chest_id != chest) continue;
        reward->is_allow_take = false;
        reward->is_taken = true;
        break;
    }
    replies::redrawCalendarOn(vo::assistent::AssistentGameSimpleVO::ACTIVITY_ON_LINE);
}

}  // namespace game::commands::assistent
