/*
 * Carries a skill id and a coin amount from the constructor to whoever handles the event.
 */
#include "game/events/guild/ChairmanDonateGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(ChairmanDonateGuildEvent, "game.events.guild.ChairmanDonateGuildEvent") {
    c.var(u"guild_skill_id", &ChairmanDonateGuildEvent::guild_skill_id).var(u"coins", &ChairmanDonateGuildEvent::coins);
}

// Both parameters are std::uint32_t, so swapped arguments still compile: skill first, coins
// second.
ChairmanDonateGuildEvent::ChairmanDonateGuildEvent(std::uint32_t guild_skill_id_, std::uint32_t coins_) : MvcEvent(EVENT_ID), guild_skill_id(guild_skill_id_), coins(coins_) {}

}  // namespace game::events::guild
