#pragma once
// One ship afresh: "fleet/get_ship" with role_ship_id = shipID (on the main channel).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class GetShipEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetShipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getShipEvent";
    rt::String shipID = rt::String::empty();

    explicit GetShipEvent(const rt::String& shipID = rt::String::empty());
};

}  // namespace game::events::fleet::equipment
