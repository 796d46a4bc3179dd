/*
 * Carries the is_top flag, registered by name for reflection; a default-built event has it false.
 */
#include "game/events/arena/GetArenaDataEvent.h"

namespace game::events::arena {

RT_DEFINE_CLASS(GetArenaDataEvent, "game.events.arena.GetArenaDataEvent") { c.var(u"is_top", &GetArenaDataEvent::is_top); }

GetArenaDataEvent::GetArenaDataEvent(bool isTop) : MvcEvent(EVENT_ID), is_top(isTop) {}

}  // namespace game::events::arena
