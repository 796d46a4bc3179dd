#pragma once
// Asks for the golden boat offer of world game game_id: "fleet/get_golden_boat".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetGetGoldenBoatEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetGetGoldenBoatEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetGetGoldenBoatEvent";
    rt::String game_id = rt::String::empty();

    explicit FleetGetGoldenBoatEvent(const rt::String& game_id = rt::String::empty());
};

}  // namespace game::events::fleet
