/*
 * An event that needs only the ship's id, because no single item is picked out; without an
 * argument that id is the empty string.
 */
#pragma once
// Takes everything off ship role_ship_id: "fleet/take_off_all".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class TakeOffAllEquipmentEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeOffAllEquipmentEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"TakeOffAllEquipmentEvent";
    rt::String role_ship_id = rt::String::empty();

    explicit TakeOffAllEquipmentEvent(const rt::String& role_ship_id = rt::String::empty());
};

}  // namespace game::events::fleet::equipment
