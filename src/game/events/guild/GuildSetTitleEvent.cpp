/*
 * Carries the new title as a string, stored as passed, with no check of length or content.
 */
#include "game/events/guild/GuildSetTitleEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildSetTitleEvent, "game.events.guild.GuildSetTitleEvent") {
    c.var(u"title", &GuildSetTitleEvent::title);
}

GuildSetTitleEvent::GuildSetTitleEvent(const rt::String& title_) : MvcEvent(EVENT_ID), title(title_) {}

}  // namespace game::events::guild
