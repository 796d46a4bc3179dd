/*
 * Declares an event that holds the partner to fire as a string id.
 */
#pragma once
// Fires a partner ("partners/fire").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class FirePartnersEvent : public mvc::control::MvcEvent {
    RT_CLASS(FirePartnersEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"FirePartnersEvent";

    rt::String role_partner_id = rt::String::empty();

    // Explicit, so a plain string never turns into a firing by conversion.
    explicit FirePartnersEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
