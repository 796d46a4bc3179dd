/*
 * Carries a skill id and a coin amount, both registered by name.
 */
#include "game/events/guild/DonateGuildEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(DonateGuildEvent, "game.events.guild.DonateGuildEvent") {
    c.var(u"guild_skill_id", &DonateGuildEvent::guild_skill_id).var(u"coins", &DonateGuildEvent::coins);
}

// The skill id comes first; swapped arguments would compile unnoticed.
DonateGuildEvent::DonateGuildEvent(std::uint32_t guild_skill_id_, std::uint32_t coins_) : MvcEvent(EVENT_ID), guild_skill_id(guild_skill_id_), coins(coins_) {}

}  // namespace game::events::guild
