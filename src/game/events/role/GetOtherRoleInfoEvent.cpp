/*
 * Copies the player's uid into the event and registers it as the request's single variable.
 */
#include "game/events/role/GetOtherRoleInfoEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(GetOtherRoleInfoEvent, "game.events.role.GetOtherRoleInfoEvent") {
    c.var(u"uid", &GetOtherRoleInfoEvent::uid);
}

GetOtherRoleInfoEvent::GetOtherRoleInfoEvent(const rt::String& uid) : MvcEvent(EVENT_ID), uid(uid) {}

}  // namespace game::events::role
