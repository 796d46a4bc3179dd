#pragma once
// Buys the chest activity's offer ("assistant/take_game_chests") with the price and VIP level of the offer shown.
// Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentTakeGameChestsEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentTakeGameChestsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentTakeGameChestsEvent";

    std::uint32_t require_golds = 0;
    std::uint32_t require_vip = 0;

    AssistentTakeGameChestsEvent(std::uint32_t requireGolds, std::uint32_t requireVip);
};

}  // namespace game::events::assistent
