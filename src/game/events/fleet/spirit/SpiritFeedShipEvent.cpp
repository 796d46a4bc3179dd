/*
 * Registers the ship id and the amount of points by name, and sets both from the constructor,
 * where spirit(spirit) copies the parameter into the member.
 */
#include "game/events/fleet/spirit/SpiritFeedShipEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritFeedShipEvent, "game.events.fleet.spirit.SpiritFeedShipEvent") { c.var(u"role_ship_id", &SpiritFeedShipEvent::role_ship_id).var(u"spirit", &SpiritFeedShipEvent::spirit); }

SpiritFeedShipEvent::SpiritFeedShipEvent(const rt::String& roleShipId, std::uint32_t spirit) : MvcEvent(EVENT_ID), role_ship_id(roleShipId), spirit(spirit) {}

}  // namespace game::events::fleet::spirit
