/*
 * An event whose single value is the id of the ship being asked about; it is explicit to
 * construct, and without an argument that id is the empty string.
 */
#pragma once
// One ship's enhancement state: "fleet/get_enhance_info" with role_ship_id.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class GetEnhanceInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetEnhanceInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getEnhanceInfoEvent";

    rt::String role_ship_id = rt::String::empty();

    explicit GetEnhanceInfoEvent(const rt::String& roleShipID = rt::String::empty());
};

}  // namespace game::events::fleet::enhance
