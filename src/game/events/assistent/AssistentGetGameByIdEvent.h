#pragma once
// Asks for one world game by its id ("assistant/game"). Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentGetGameByIdEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentGetGameByIdEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentGetGameByIdEvent";

    std::uint32_t game_id = 0;

    explicit AssistentGetGameByIdEvent(std::uint32_t game_id);
};

}  // namespace game::events::assistent
