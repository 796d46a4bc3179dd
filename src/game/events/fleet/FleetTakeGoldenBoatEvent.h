#pragma once
// Buys the golden boat offer of world game game_id: "fleet/take_golden_boat".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetTakeGoldenBoatEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetTakeGoldenBoatEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetTakeGoldenBoatEvent";
    rt::String game_id = rt::String::empty();

    explicit FleetTakeGoldenBoatEvent(const rt::String& game_id = rt::String::empty());
};

}  // namespace game::events::fleet
