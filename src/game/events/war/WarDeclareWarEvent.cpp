/*
 * Defines the declaration of war on a harbour; harbor_id is signed and has no default argument.
 */
#include "game/events/war/WarDeclareWarEvent.h"

namespace game::events::war {

RT_DEFINE_CLASS(WarDeclareWarEvent, "game.events.war.WarDeclareWarEvent") {
    c.var(u"harbor_id", &WarDeclareWarEvent::harbor_id);
}

WarDeclareWarEvent::WarDeclareWarEvent(std::int32_t harborId) : MvcEvent(EVENT_ID), harbor_id(harborId) {}

}  // namespace game::events::war
