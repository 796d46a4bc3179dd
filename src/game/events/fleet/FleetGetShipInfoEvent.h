#pragma once
// The information of one ship (a ship shared in a chat line): "fleet/get_info" with role_ship_id.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetGetShipInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetGetShipInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetGetShipInfoEvent";

    rt::String role_ship_id = rt::String::empty();

    explicit FleetGetShipInfoEvent(const rt::String& role_ship_id = rt::String::empty());
};

}  // namespace game::events::fleet
