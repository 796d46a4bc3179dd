/*
 * Carries two ship ids and the spirit_only flag, registered as three variables.
 */
#include "game/events/shipyard/inherit/ShipyardGetInheritPreviewEvent.h"

namespace game::events::shipyard::inherit {

RT_DEFINE_CLASS(ShipyardGetInheritPreviewEvent, "game.events.shipyard.inherit.ShipyardGetInheritPreviewEvent") {
    c.var(u"parent_ship_id", &ShipyardGetInheritPreviewEvent::parent_ship_id)
        .var(u"child_ship_id", &ShipyardGetInheritPreviewEvent::child_ship_id)
        .var(u"spirit_only", &ShipyardGetInheritPreviewEvent::spirit_only);
}

// The parent comes first and both ids are strings, so swapped arguments compile but reverse the
// direction of the inheritance. Leaving out spiritOnly gives false.
ShipyardGetInheritPreviewEvent::ShipyardGetInheritPreviewEvent(const rt::String& parentShipId,
                                                               const rt::String& childShipId, bool spiritOnly)
    : MvcEvent(EVENT_ID), parent_ship_id(parentShipId), child_ship_id(childShipId), spirit_only(spiritOnly) {}

}  // namespace game::events::shipyard::inherit
