#pragma once
// Buys the golden equipment: "fleet/take_golden_equip" with game_id (the empty text).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetTakeGoldenEquipEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetTakeGoldenEquipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetTakeGoldenEquipEvent";
    rt::String game_id = rt::String::empty();

    explicit FleetTakeGoldenEquipEvent(const rt::String& game_id = rt::String::empty());
};

}  // namespace game::events::fleet
