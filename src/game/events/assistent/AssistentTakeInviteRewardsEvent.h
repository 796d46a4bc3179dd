#pragma once
// Takes the invitation reward of a tier ("assistant/take_invite_rewards") on the assistant's channel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentTakeInviteRewardsEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentTakeInviteRewardsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentTakeInviteRewardsEvent";

    std::uint32_t level = 0;

    explicit AssistentTakeInviteRewardsEvent(std::uint32_t level);
};

}  // namespace game::events::assistent
