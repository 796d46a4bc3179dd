#pragma once
// Asks the server for an automatic refit proposal of a ship: TRADE (for trading) or FIGHT (for
// battle). The type travels as "type".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class AutoReformPreviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutoReformPreviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutoReformPreviewEvent";
    static constexpr const char16_t* TRADE = u"TRADE";
    static constexpr const char16_t* FIGHT = u"FIGHT";
    rt::String role_ship_id;
    rt::String autoType;

    AutoReformPreviewEvent(const rt::String& roleShipId, const rt::String& type);
};

}  // namespace game::events::shipyard::reform
