#pragma once
// Claims the feed reward of a shared task ("tasks/get_feed_reward"); dispatched on "main".
// Its type is the task hand-in's ("submitTaskEvnet"), which travels on the task channel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::task {

class ShareTaskFeedEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShareTaskFeedEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"submitTaskEvnet";

    std::uint32_t task_id = 0;

    explicit ShareTaskFeedEvent(std::uint32_t task_id = 0);
};

}  // namespace game::events::task
