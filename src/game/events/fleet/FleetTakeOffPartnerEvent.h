/*
 * Declares the counterpart of FleetPutOnPartnerEvent, naming both the ship and the captain to
 * remove.
 */
#pragma once
// Takes captain off_partner_id off ship role_ship_id: "fleet/take_off_partner".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet {

class FleetTakeOffPartnerEvent : public mvc::control::MvcEvent {
    RT_CLASS(FleetTakeOffPartnerEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"fleetTakeOffPartnerEvent";
    rt::String role_ship_id = rt::String::empty();
    rt::String off_partner_id = rt::String::empty();

    // The ship comes first here too; an omitted id becomes the empty text, not null.
    explicit FleetTakeOffPartnerEvent(const rt::String& role_ship_id = rt::String::empty(), const rt::String& off_partner_id = rt::String::empty());
};

}  // namespace game::events::fleet
