#pragma once
// Puts the spare item equip_id on ship role_ship_id, taking off_equip_id (empty when the place is free) off: "fleet/put_on_equipment".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class PutOnEquipmentEvent : public mvc::control::MvcEvent {
    RT_CLASS(PutOnEquipmentEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"putOnEquipmentEvent";
    rt::String role_ship_id = rt::String::empty();
    rt::String equip_id = rt::String::empty();
    rt::String off_equip_id = rt::String::empty();

    explicit PutOnEquipmentEvent(const rt::String& role_ship_id = rt::String::empty(), const rt::String& equip_id = rt::String::empty(), const rt::String& off_equip_id = rt::String::empty());
};

}  // namespace game::events::fleet::equipment
