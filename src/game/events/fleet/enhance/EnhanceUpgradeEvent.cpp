/*
 * Registers the four members by name and constructs the event from ship, option and token choice.
 */
#include "game/events/fleet/enhance/EnhanceUpgradeEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(EnhanceUpgradeEvent, "game.events.fleet.enhance.EnhanceUpgradeEvent") { c.var(u"role_ship_id", &EnhanceUpgradeEvent::role_ship_id).var(u"enhance_id", &EnhanceUpgradeEvent::enhance_id).var(u"auto_cd", &EnhanceUpgradeEvent::auto_cd).var(u"auto_token", &EnhanceUpgradeEvent::auto_token); }

// The bool argument sets auto_token, not auto_cd; auto_cd is not listed here and keeps its
// initializer, false.
EnhanceUpgradeEvent::EnhanceUpgradeEvent(const rt::String& roleShipID, std::uint32_t enhanceID, bool autoToken) : MvcEvent(EVENT_ID), role_ship_id(roleShipID), enhance_id(enhanceID), auto_token(autoToken) {}

}  // namespace game::events::fleet::enhance
