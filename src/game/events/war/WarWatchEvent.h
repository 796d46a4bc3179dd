#pragma once
// Asks for a finished harbour war's battle report ("war/watch" with war_id; 0 the guild's
// latest) and opens the result panel on it. Dispatched on Constants::MAIN.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::war {

class WarWatchEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarWatchEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warWatchEvent";

    std::int32_t war_id = 0;

    explicit WarWatchEvent(std::int32_t warId);
};

}  // namespace game::events::war
