/*
 * Registers the arena reward event with its one reflected field, is_top, and fills it from the
 * constructor argument.
 */
#include "game/events/arena/GetArenaRewardEvent.h"

namespace game::events::arena {

RT_DEFINE_CLASS(GetArenaRewardEvent, "game.events.arena.GetArenaRewardEvent") { c.var(u"is_top", &GetArenaRewardEvent::is_top); }

GetArenaRewardEvent::GetArenaRewardEvent(bool isTop) : MvcEvent(EVENT_ID), is_top(isTop) {}

}  // namespace game::events::arena
