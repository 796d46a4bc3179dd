/*
 * Carries the three texts of a new guild, each readable by its registered name.
 */
#include "game/events/guild/CreatGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(CreatGuildEvent, "game.events.guild.CreatGuildEvent") {
    c.var(u"title", &CreatGuildEvent::title).var(u"declaration", &CreatGuildEvent::declaration).var(u"notice", &CreatGuildEvent::notice);
}

// All three are strings, so only their order tells title, declaration and notice apart.
CreatGuildEvent::CreatGuildEvent(const rt::String& title_, const rt::String& declaration_, const rt::String& notice_) : MvcEvent(EVENT_ID), title(title_), declaration(declaration_), notice(notice_) {}

}  // namespace game::events::guild
