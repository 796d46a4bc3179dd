/*
 * Carries one flag that separates a first attempt from a confirmed one; constructed without an
 * argument, it is false.
 */
#include "game/events/guild/GuildGetRewardEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildGetRewardEvent, "game.events.guild.GuildGetRewardEvent") {
    c.var(u"ignore_acquire_warn", &GuildGetRewardEvent::ignore_acquire_warn);
}

GuildGetRewardEvent::GuildGetRewardEvent(bool ignore_acquire_warn_) : MvcEvent(EVENT_ID), ignore_acquire_warn(ignore_acquire_warn_) {}

}  // namespace game::events::guild
