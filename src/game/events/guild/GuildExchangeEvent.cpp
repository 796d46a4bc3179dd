/*
 * Carries the id of one item, a plain number where user and guild ids are strings.
 */
#include "game/events/guild/GuildExchangeEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GuildExchangeEvent, "game.events.guild.GuildExchangeEvent") {
    c.var(u"item_id", &GuildExchangeEvent::item_id);
}

GuildExchangeEvent::GuildExchangeEvent(std::uint32_t item_id_) : MvcEvent(EVENT_ID), item_id(item_id_) {}

}  // namespace game::events::guild
