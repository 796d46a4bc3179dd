#pragma once
// Dismisses a partner from its post, route or ship ("partners/dismiss"), on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class PartnerDismissEvent : public mvc::control::MvcEvent {
    RT_CLASS(PartnerDismissEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"partnerDismissEvent";

    rt::String role_partner_id = rt::String::empty();

    explicit PartnerDismissEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
