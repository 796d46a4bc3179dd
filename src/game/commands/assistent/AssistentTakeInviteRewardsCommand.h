#pragma once
// "assistant/take_invite_rewards": with a calendar held, the window selects the invitation entry and
// the calendar redraws (the tiers come with the reply's "invite_rewards", through the common update).
#include "game/common/ServiceList.h"
#include "game/events/assistent/AssistentTakeInviteRewardsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::assistent {

class AssistentTakeInviteRewardsCommand
    : public mvc::commands::RequestCommand<events::assistent::AssistentTakeInviteRewardsEvent,
                                           game::common::ServiceList::ASSISTENT_TAKE_INVITE_REWARDS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::assistent
