/*
 * Carries a user id and a score; its id string starts in lower case, unlike the class name.
 */
#include "game/events/guild/GuildAwardEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildAwardEvent, "game.events.guild.GuildAwardEvent") {
    c.var(u"user_id", &GuildAwardEvent::user_id).var(u"score", &GuildAwardEvent::score);
}

GuildAwardEvent::GuildAwardEvent(const rt::String& user_id_, std::uint32_t score_) : MvcEvent(EVENT_ID), user_id(user_id_), score(score_) {}

}  // namespace game::events::guild
