#pragma once
// Takes an online-time chest ("assistant/take_online_rewards") on the assistant's channel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentTakeOnLineRewardsEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentTakeOnLineRewardsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentTakeOnLineRewardsEvent";

    std::uint32_t chest_id = 0;

    explicit AssistentTakeOnLineRewardsEvent(std::uint32_t chest_id);
};

}  // namespace game::events::assistent
