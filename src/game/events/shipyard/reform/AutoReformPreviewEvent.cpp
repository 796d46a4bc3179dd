/*
 * Carries a ship id and a refit type, the type hidden because it travels under another key.
 */
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"

namespace game::events::shipyard::reform {

// The command sends autoType under the key "type".
RT_DEFINE_CLASS(AutoReformPreviewEvent, "game.events.shipyard.reform.AutoReformPreviewEvent") {
    c.var(u"role_ship_id", &AutoReformPreviewEvent::role_ship_id).hiddenVar(u"autoType", &AutoReformPreviewEvent::autoType);
}

// The type is stored as given, so callers choose it by passing TRADE or FIGHT.
AutoReformPreviewEvent::AutoReformPreviewEvent(const rt::String& roleShipId, const rt::String& type)
    : MvcEvent(EVENT_ID), role_ship_id(roleShipId), autoType(type) {}

}  // namespace game::events::shipyard::reform
