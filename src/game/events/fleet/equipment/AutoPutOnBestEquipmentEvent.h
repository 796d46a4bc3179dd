#pragma once
// Puts the best spare items on ship role_ship_id: "fleet/auto_put_on".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class AutoPutOnBestEquipmentEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutoPutOnBestEquipmentEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutoPutOnBestEquipmentEvent";
    rt::String role_ship_id = rt::String::empty();

    explicit AutoPutOnBestEquipmentEvent(const rt::String& role_ship_id = rt::String::empty());
};

}  // namespace game::events::fleet::equipment
