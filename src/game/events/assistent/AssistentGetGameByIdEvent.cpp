/*
 * Ties the reflected name "game_id" to the member that the constructor fills, so the id is
 * readable by name.
 */
#include "game/events/assistent/AssistentGetGameByIdEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentGetGameByIdEvent, "game.events.assistent.AssistentGetGameByIdEvent") {
    c.var(u"game_id", &AssistentGetGameByIdEvent::game_id);
}

AssistentGetGameByIdEvent::AssistentGetGameByIdEvent(std::uint32_t game_id) : MvcEvent(EVENT_ID), game_id(game_id) {}

}  // namespace game::events::assistent
