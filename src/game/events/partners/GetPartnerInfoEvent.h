#pragma once
// One partner, as shared in the chat ("partners/info"), on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetPartnerInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetPartnerInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getPartnerInfoEvent";

    rt::String role_partner_id = rt::String::empty();

    explicit GetPartnerInfoEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
