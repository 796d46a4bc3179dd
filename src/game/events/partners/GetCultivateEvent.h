#pragma once
// The training options, books and potential items of a partner ("partners/enhance").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetCultivateEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCultivateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getCultivateEvent";

    rt::String role_partner_id = rt::String::empty();

    explicit GetCultivateEvent(const rt::String& role_partner_id = rt::String::empty());
};

}  // namespace game::events::partners
