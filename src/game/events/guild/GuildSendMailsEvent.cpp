/*
 * Carries the subject and body of a mail, both registered by name.
 */
#include "game/events/guild/GuildSendMailsEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildSendMailsEvent, "game.events.guild.GuildSendMailsEvent") {
    c.var(u"subject", &GuildSendMailsEvent::subject).var(u"body", &GuildSendMailsEvent::body);
}

// Two strings in a row: subject first, then body.
GuildSendMailsEvent::GuildSendMailsEvent(const rt::String& subject_, const rt::String& body_) : MvcEvent(EVENT_ID), subject(subject_), body(body_) {}

}  // namespace game::events::guild
