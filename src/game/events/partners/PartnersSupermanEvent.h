#pragma once
// Passes a partner's superman stage with a book ("partners/superman").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class PartnersSupermanEvent : public mvc::control::MvcEvent {
    RT_CLASS(PartnersSupermanEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"partnersSupermanEvent";

    rt::String role_partner_id = rt::String::empty();

    explicit PartnersSupermanEvent(const rt::String& role_partner_id);
};

}  // namespace game::events::partners
