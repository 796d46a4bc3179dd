/*
 * Carries one cool-down name, stored as given and registered under the key cd_name for the
 * request.
 */
#include "game/events/role/GetTokenInfoEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(GetTokenInfoEvent, "game.events.role.GetTokenInfoEvent") {
    c.var(u"cd_name", &GetTokenInfoEvent::cd_name);
}

GetTokenInfoEvent::GetTokenInfoEvent(const rt::String& cd_name) : MvcEvent(EVENT_ID), cd_name(cd_name) {}

}  // namespace game::events::role
