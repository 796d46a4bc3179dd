/*
 * Registers the item id and the all flag by name, and copies the constructor's arguments into
 * them, the flag being false unless given.
 */
#include "game/events/fleet/spirit/SpiritConversionEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritConversionEvent, "game.events.fleet.spirit.SpiritConversionEvent") { c.var(u"role_item_id", &SpiritConversionEvent::role_item_id).var(u"all", &SpiritConversionEvent::all); }

SpiritConversionEvent::SpiritConversionEvent(const rt::String& roleItemId, bool all) : MvcEvent(EVENT_ID), role_item_id(roleItemId), all(all) {}

}  // namespace game::events::fleet::spirit
