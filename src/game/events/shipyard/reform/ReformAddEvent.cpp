/*
 * Carries a ship id and a category. No space_id is registered, so the request does not say which
 * empty cabin is fitted.
 */
#include "game/events/shipyard/reform/ReformAddEvent.h"

namespace game::events::shipyard::reform {

RT_DEFINE_CLASS(ReformAddEvent, "game.events.shipyard.reform.ReformAddEvent") { c.var(u"role_ship_id", &ReformAddEvent::role_ship_id).var(u"category", &ReformAddEvent::category); }

ReformAddEvent::ReformAddEvent(const rt::String& roleShipId, const rt::String& categoryMode) : MvcEvent(EVENT_ID), role_ship_id(roleShipId), category(categoryMode) {}

}  // namespace game::events::shipyard::reform
