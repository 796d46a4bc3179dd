#pragma once
// "tasks/give_up_feed_reward": nothing more than the common reply handling.
#include "game/events/task/GiveUpFeedRewardEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task {

class GiveUpFeedRewardCommand : public mvc::commands::RequestCommand<events::task::GiveUpFeedRewardEvent, game::common::ServiceList::GIVE_UP_FEED_REWARD> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task
