#pragma once
// Gives up the feed reward of a task ("tasks/give_up_feed_reward"). Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::task {

class GiveUpFeedRewardEvent : public mvc::control::MvcEvent {
    RT_CLASS(GiveUpFeedRewardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"giveUpFeedRewardEvent";

    std::uint32_t task_id = 0;

    explicit GiveUpFeedRewardEvent(std::uint32_t task_id = 0);
};

}  // namespace game::events::task
