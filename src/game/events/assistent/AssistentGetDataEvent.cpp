/*
 * Registers an event that carries no fields of its own; EVENT_ID alone identifies it.
 */
#include "game/events/assistent/AssistentGetDataEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentGetDataEvent, "game.events.assistent.AssistentGetDataEvent") {}

AssistentGetDataEvent::AssistentGetDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::assistent
