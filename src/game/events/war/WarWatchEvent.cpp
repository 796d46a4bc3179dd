/*
 * Defines the battle report request; the caller must pass warId explicitly, even the 0 that means
 * the latest.
 */
#include "game/events/war/WarWatchEvent.h"

namespace game::events::war {

RT_DEFINE_CLASS(WarWatchEvent, "game.events.war.WarWatchEvent") { c.var(u"war_id", &WarWatchEvent::war_id); }

WarWatchEvent::WarWatchEvent(std::int32_t warId) : MvcEvent(EVENT_ID), war_id(warId) {}

}  // namespace game::events::war
