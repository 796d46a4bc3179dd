/*
 * Carries a user id and an office code, both registered by name.
 */
#include "game/events/guild/SetOfficeEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(SetOfficeEvent, "game.events.guild.SetOfficeEvent") {
    c.var(u"user_id", &SetOfficeEvent::user_id).var(u"office_name", &SetOfficeEvent::office_name);
}

// The code is a string too, so argument order matters.
SetOfficeEvent::SetOfficeEvent(const rt::String& user_id_, const rt::String& office_name_) : MvcEvent(EVENT_ID), user_id(user_id_), office_name(office_name_) {}

}  // namespace game::events::guild
