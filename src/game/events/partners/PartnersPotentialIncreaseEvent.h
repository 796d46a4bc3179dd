/*
 * Declares an event that names a partner, with no field for the size of the raise.
 */
#pragma once
// Raises a partner's potential ("partners/potential_increase").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class PartnersPotentialIncreaseEvent : public mvc::control::MvcEvent {
    RT_CLASS(PartnersPotentialIncreaseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PartnersPotentialIncreaseEvent";

    rt::String role_partner_id = rt::String::empty();

    // Without a default, callers must say which partner to raise.
    explicit PartnersPotentialIncreaseEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
