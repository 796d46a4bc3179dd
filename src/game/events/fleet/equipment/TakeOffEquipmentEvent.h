/*
 * An event that names one ship and one item on it, unlike TakeOffAllEquipmentEvent, which names
 * the ship alone.
 */
#pragma once
// Takes the worn item off_equip_id off ship role_ship_id: "fleet/take_off_equipment".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class TakeOffEquipmentEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeOffEquipmentEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"takeOffEquipmentEvent";
    rt::String role_ship_id = rt::String::empty();
    rt::String off_equip_id = rt::String::empty();

    // Both ids default to the empty string, so leaving out the item still compiles.
    explicit TakeOffEquipmentEvent(const rt::String& role_ship_id = rt::String::empty(), const rt::String& off_equip_id = rt::String::empty());
};

}  // namespace game::events::fleet::equipment
