#pragma once
// "tasks/get_feed_reward": the reward comes with the common reply handling; nothing more.
#include "game/events/task/ShareTaskFeedEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::task {

class ShareTaskFeedCommand : public mvc::commands::RequestCommand<events::task::ShareTaskFeedEvent, game::common::ServiceList::GET_FEED_REWARD> {
public:
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::task
