/*
 * Registers the event's three members by name and constructs it from a ship id and a cool-down
 * choice.
 */
#include "game/events/fleet/enhance/EnhanceRapidEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(EnhanceRapidEvent, "game.events.fleet.enhance.EnhanceRapidEvent") { c.var(u"role_ship_id", &EnhanceRapidEvent::role_ship_id).var(u"auto_cd", &EnhanceRapidEvent::auto_cd).var(u"auto_token", &EnhanceRapidEvent::auto_token); }

// auto_token is no parameter, so it keeps the true of its member initializer.
EnhanceRapidEvent::EnhanceRapidEvent(const rt::String& roleShipID, bool autoCD) : MvcEvent(EVENT_ID), role_ship_id(roleShipID), auto_cd(autoCD) {}

}  // namespace game::events::fleet::enhance
