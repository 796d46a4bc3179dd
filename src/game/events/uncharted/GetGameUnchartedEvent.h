#pragma once
// Asks for the uncharted world activity's state ("assistant/get_game_uncharted" with an empty
// object; id is carried, not sent); on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class GetGameUnchartedEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGameUnchartedEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getGameUnchartedEvent";

    std::uint32_t id = 0;

    explicit GetGameUnchartedEvent(std::uint32_t eid = 0);
};

}  // namespace game::events::uncharted
