#pragma once
// Asks for the price of the golden equipment: "fleet/get_golden_equip", an empty parameter object.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetGetGoldenEquipEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetGetGoldenEquipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetGetGoldenEquipEvent";
    rt::String game_id = rt::String::empty();

    explicit FleetGetGoldenEquipEvent(const rt::String& game_id = rt::String::empty());
};

}  // namespace game::events::fleet
