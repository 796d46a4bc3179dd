/*
 * Declares an event holding one ship id. EVENT_ID starts with a lower-case g, unlike the class
 * name, so match on the constant.
 */
#pragma once
// Asks for one ship's refit state.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class GetReformInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetReformInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getReformInfoEvent";
    rt::String role_ship_id = rt::String::empty();

    explicit GetReformInfoEvent(const rt::String& roleShipId);
};

}  // namespace game::events::shipyard::reform
