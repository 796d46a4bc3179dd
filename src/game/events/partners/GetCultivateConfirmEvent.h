/*
 * Declares an event that says whose pending result to keep, by partner id alone.
 */
#pragma once
// Saves the pending training result ("partners/enhance_confirm").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetCultivateConfirmEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCultivateConfirmEvent, mvc::control::MvcEvent)
public:
    // Starts with a lower-case g, unlike the class name, so use the constant.
    static constexpr const char16_t* EVENT_ID = u"getCultivateConfirmEvent";

    rt::String role_partner_id = rt::String::empty();

    explicit GetCultivateConfirmEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
