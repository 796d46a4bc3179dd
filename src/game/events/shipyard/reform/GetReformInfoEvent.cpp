/*
 * Carries the role_ship_id of the ship asked about as its one registered variable, which
 * GetReformEvent does not have.
 */
#include "game/events/shipyard/reform/GetReformInfoEvent.h"

namespace game::events::shipyard::reform {

RT_DEFINE_CLASS(GetReformInfoEvent, "game.events.shipyard.reform.GetReformInfoEvent") { c.var(u"role_ship_id", &GetReformInfoEvent::role_ship_id); }

GetReformInfoEvent::GetReformInfoEvent(const rt::String& roleShipId) : MvcEvent(EVENT_ID), role_ship_id(roleShipId) {}

}  // namespace game::events::shipyard::reform
