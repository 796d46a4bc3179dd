#pragma once
// Refits a ship automatically as the confirmed proposal of AutoReformPreviewEvent (TRADE or
// FIGHT). The type travels as "type".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class AutoReformEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutoReformEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutoReformEvent";
    rt::String role_ship_id;
    rt::String autoType;

    AutoReformEvent(const rt::String& roleShipId, const rt::String& type);
};

}  // namespace game::events::shipyard::reform
