/*
 * Defines the requests of the harbour war scene, from the one that opens it to those sent while it
 * is up. Each constructor passes its class's own EVENT_ID to the base, and events with parameters
 * also register them for reflection. Keep an event's registered fields in step with its
 * constructor when adding one.
 */
#include "game/events/war/WarSceneEvents.h"

#include <utility>

namespace game::events::war {

RT_DEFINE_CLASS(WarParticipateDataEvent, "game.events.war.WarParticipateDataEvent") {}
WarParticipateDataEvent::WarParticipateDataEvent() : MvcEvent(EVENT_ID) {}

RT_DEFINE_CLASS(WarParticipateEvent, "game.events.war.WarParticipateEvent") {
    c.var(u"harbor_id", &WarParticipateEvent::harbor_id);
}
WarParticipateEvent::WarParticipateEvent(std::int32_t harborId) : MvcEvent(EVENT_ID), harbor_id(harborId) {}

RT_DEFINE_CLASS(WarChangeTargetEvent, "game.events.war.WarChangeTargetEvent") {
    c.var(u"harbor_id", &WarChangeTargetEvent::harbor_id);
}
WarChangeTargetEvent::WarChangeTargetEvent(std::int32_t harborId) : MvcEvent(EVENT_ID), harbor_id(harborId) {}

RT_DEFINE_CLASS(WarDispatchEvent, "game.events.war.WarDispatchEvent") {
    c.var(u"harbor_id", &WarDispatchEvent::harbor_id);
    c.var(u"user_id", &WarDispatchEvent::user_id);
}
// userId is taken by value and moved into the member, so a caller's temporary string need not be
// copied again.
WarDispatchEvent::WarDispatchEvent(std::int32_t harborId, rt::String userId)
    : MvcEvent(EVENT_ID), harbor_id(harborId), user_id(std::move(userId)) {}

RT_DEFINE_CLASS(WarUpgradeBuffEvent, "game.events.war.WarUpgradeBuffEvent") {}
WarUpgradeBuffEvent::WarUpgradeBuffEvent() : MvcEvent(EVENT_ID) {}

// The member is named by role_id here, whereas WarDispatchEvent uses user_id.
RT_DEFINE_CLASS(WarQuitEvent, "game.events.war.WarQuitEvent") { c.var(u"role_id", &WarQuitEvent::role_id); }
WarQuitEvent::WarQuitEvent(rt::String roleId) : MvcEvent(EVENT_ID), role_id(std::move(roleId)) {}

}  // namespace game::events::war
