#pragma once
// Changes the category of a fitted cabin (space_id of the ship's cabin).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::reform {

class ReformUpdateEvent : public mvc::control::MvcEvent {
    RT_CLASS(ReformUpdateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ReformUpdateEvent";
    std::uint32_t space_id = 0;
    rt::String role_ship_id = rt::String::empty();
    rt::String category = rt::String::empty();

    ReformUpdateEvent(const rt::String& roleShipId, std::uint32_t spaceID, const rt::String& categoryMode);
};

}  // namespace game::events::shipyard::reform
