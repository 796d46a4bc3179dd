#pragma once
// Finishes the enhancement at once for a price: "fleet/enhance_rapid". A missing token is always
// bought (auto_token is always true); a blocking cool-down is cleared when asked.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class EnhanceRapidEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnhanceRapidEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"EnhanceRapidEvent";

    rt::String role_ship_id = rt::String::empty();
    bool auto_cd = false;
    bool auto_token = true;

    explicit EnhanceRapidEvent(const rt::String& roleShipID = rt::String::empty(), bool autoCD = false);
};

}  // namespace game::events::fleet::enhance
