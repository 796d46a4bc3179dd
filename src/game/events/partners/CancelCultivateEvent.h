/*
 * Declares an event that pairs a fixed event id with the id of the partner concerned.
 */
#pragma once
// Discards the pending training result ("partners/enhance_cancel").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class CancelCultivateEvent : public mvc::control::MvcEvent {
    RT_CLASS(CancelCultivateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CancelCultivateEvent";

    rt::String role_partner_id = rt::String::empty();

    // No default: a discard has to name its partner, and explicit stops implicit conversion.
    explicit CancelCultivateEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
