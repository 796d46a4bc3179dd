/*
 * Carries the same ship pair and spirit_only flag as ShipyardGetInheritPreviewEvent, plus the
 * choice of payment.
 */
#include "game/events/shipyard/inherit/ShipyardInheritEvent.h"

namespace game::events::shipyard::inherit {

RT_DEFINE_CLASS(ShipyardInheritEvent, "game.events.shipyard.inherit.ShipyardInheritEvent") {
    c.var(u"parent_ship_id", &ShipyardInheritEvent::parent_ship_id)
        .var(u"child_ship_id", &ShipyardInheritEvent::child_ship_id)
        .var(u"is_use_gold", &ShipyardInheritEvent::is_use_gold)
        .var(u"spirit_only", &ShipyardInheritEvent::spirit_only);
}

// Both flags default to false and isUseGold comes first: a single true after the ids sets
// is_use_gold, so setting spirit_only alone takes false, true.
ShipyardInheritEvent::ShipyardInheritEvent(const rt::String& parentShipId, const rt::String& childShipId,
                                           bool isUseGold, bool spiritOnly)
    : MvcEvent(EVENT_ID),
      parent_ship_id(parentShipId),
      child_ship_id(childShipId),
      is_use_gold(isUseGold),
      spirit_only(spiritOnly) {}

}  // namespace game::events::shipyard::inherit
