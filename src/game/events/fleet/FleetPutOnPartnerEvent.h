/*
 * Declares the event that assigns a partner to a ship, pairing the two ids under one event id.
 */
#pragma once
// Makes partner role_partner_id the captain of ship role_ship_id: "fleet/put_on_partner".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetPutOnPartnerEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetPutOnPartnerEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetPutOnPartnerEvent";
    rt::String role_ship_id = rt::String::empty();
    rt::String role_partner_id = rt::String::empty();

    // Ship first, then partner: both are strings, so swapped arguments still compile.
    explicit FleetPutOnPartnerEvent(const rt::String& role_ship_id = rt::String::empty(), const rt::String& role_partner_id = rt::String::empty());
};

}  // namespace game::events::fleet
