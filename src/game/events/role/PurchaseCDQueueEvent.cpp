/*
 * Carries the name of the cool-down to extend; the required constructor argument replaces the
 * member's empty default.
 */
#include "game/events/role/PurchaseCDQueueEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(PurchaseCDQueueEvent, "game.events.role.PurchaseCDQueueEvent") {
    c.var(u"cd_name", &PurchaseCDQueueEvent::cd_name);
}

PurchaseCDQueueEvent::PurchaseCDQueueEvent(const rt::String& cdName) : MvcEvent(EVENT_ID), cd_name(cdName) {}

}  // namespace game::events::role
