/*
 * Carries the bid amount, held as a double unlike the donation events' integer coins.
 */
#include "game/events/guild/GuildBidEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildBidEvent, "game.events.guild.GuildBidEvent") {
    c.var(u"coins", &GuildBidEvent::coins);
}

GuildBidEvent::GuildBidEvent(double coins_) : MvcEvent(EVENT_ID), coins(coins_) {}

}  // namespace game::events::guild
