#pragma once
// Asks for the chest activity's offer ("assistant/get_game_chests"); the chest icon sends 0 and 0.
// Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentGetGameChestsEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentGetGameChestsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentGetGameChestsEvent";

    std::uint32_t require_golds = 0;
    std::uint32_t require_vip = 0;

    explicit AssistentGetGameChestsEvent(std::uint32_t requireGolds = 0, std::uint32_t requireVip = 0);
};

}  // namespace game::events::assistent
