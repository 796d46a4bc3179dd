/*
 * Adds space_id to the two values of ReformAddEvent, so that one particular cabin is named.
 */
#include "game/events/shipyard/reform/ReformUpdateEvent.h"

namespace game::events::shipyard::reform {

RT_DEFINE_CLASS(ReformUpdateEvent, "game.events.shipyard.reform.ReformUpdateEvent") {
    c.var(u"role_ship_id", &ReformUpdateEvent::role_ship_id)
        .var(u"space_id", &ReformUpdateEvent::space_id)
        .var(u"category", &ReformUpdateEvent::category);
}

// Arguments run ship, space, category; the initialisers start with space_id because members are
// built in declaration order.
ReformUpdateEvent::ReformUpdateEvent(const rt::String& roleShipId, std::uint32_t spaceID, const rt::String& categoryMode)
    : MvcEvent(EVENT_ID), space_id(spaceID), role_ship_id(roleShipId), category(categoryMode) {}

}  // namespace game::events::shipyard::reform
