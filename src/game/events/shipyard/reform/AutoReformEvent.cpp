#include "game/events/shipyard/reform/AutoReformEvent.h"

namespace game::events::shipyard::reform {

// The command sends autoType under the key "type".
RT_DEFINE_CLASS(AutoReformEvent, "game.events.shipyard.reform.AutoReformEvent") {
    c.var(u"role_ship_id", &AutoReformEvent::role_ship_id).hiddenVar(u"autoType", &AutoReformEvent::autoType);
}

AutoReformEvent::AutoReformEvent(const rt::String& roleShipId, const rt::String& type)
    : MvcEvent(EVENT_ID), role_ship_id(roleShipId), autoType(type) {}

}  // namespace game::events::shipyard::reform
