/*
 * Carries one score number, which is 0 when the event is constructed without an argument.
 */
#include "game/events/guild/GuildWorshipEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildWorshipEvent, "game.events.guild.GuildWorshipEvent") {
    c.var(u"worship_score", &GuildWorshipEvent::worship_score);
}

GuildWorshipEvent::GuildWorshipEvent(std::uint32_t worship_score_) : MvcEvent(EVENT_ID), worship_score(worship_score_) {}

}  // namespace game::events::guild
