#pragma once
// The assistant's data: the day's tasks and their gold redeem offers, the activity points with
// their chests, the activity calendar and the online-time and invitation rewards. Every property
// is null until first filled; a setter announces a change only for a different object, so a
// command that edits a map in place assigns a copy of it (HashMap::clone) to redraw its views.
#include "game/Forward.h"
#include "game/utils/bind/Data.h"

namespace game::vo::assistent {

class AssistentRoleActivityVO;

class AssistentVO : public utils::bind::Data {
    RT_CLASS(AssistentVO, utils::bind::Data)
public:
    AssistentVO();

    // AssistentTaskVO by task_id ("missions").
    GAME_BINDABLE(rt::Ref<utils::HashMap>, assistentTaskHashMap);
    // The day's activity points and chest thresholds ("role_activity").
    GAME_BINDABLE(rt::Ref<AssistentRoleActivityVO>, roleActivityVO);
    // AssistentGameSimpleVO by name: the daily or the weekly calendar, the one asked last.
    GAME_BINDABLE(rt::Ref<utils::HashMap>, assistentGameList);
    // AssistentRedeemVO by task_id ("redeem_list").
    GAME_BINDABLE(rt::Ref<utils::HashMap>, assistentRedeemHashMap);
    // AssistentInviteRewardSimpleVO by chest_id ("invite_rewards").
    GAME_BINDABLE(rt::Ref<utils::HashMap>, inviteRewards);
    // AssistentOnlineRewardSimpleVO by chest_id ("online_rewards").
    GAME_BINDABLE(rt::Ref<utils::HashMap>, onlineRewards);
};

}  // namespace game::vo::assistent
