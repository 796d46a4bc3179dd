#pragma once
// "mailbox/finding_reward": the selected class marked rewarded and replaced by a copy (sharing
// its miracles), so that the bound views redraw. The reward itself is the common reply
// handling's; no key of the reply is read.
#include "game/events/information/finding/GetFindingRewardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::finding {

class GetFindingRewardCommand
    : public mvc::commands::RequestCommand<events::information::finding::GetFindingRewardEvent,
                                           game::common::ServiceList::FINDING_REWARD> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::finding
