#pragma once
// "assistant/take_online_rewards": the chest taken is marked so (no entry changes when none has its
// chest_id); then, with a calendar held, the window selects the online-time entry and the calendar
// redraws. Without online rewards nothing happens.
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentTakeOnlineRewardsCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentTakeOnLineRewardsEvent,
                                           game::common::ServiceList::ASSISTENT_TAKE_ONLINE_REWARDS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
