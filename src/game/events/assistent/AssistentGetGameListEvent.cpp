/*
 * Registers the calendar request and stores its weekly flag.
 */
#include "game/events/assistent/AssistentGetGameListEvent.h"

namespace game::events::assistent {

// The body stays empty because isWeek is not a request parameter.
RT_DEFINE_CLASS(AssistentGetGameListEvent, "game.events.assistent.AssistentGetGameListEvent") {}

AssistentGetGameListEvent::AssistentGetGameListEvent(bool isWeek) : MvcEvent(EVENT_ID), isWeek(isWeek) {}

}  // namespace game::events::assistent
