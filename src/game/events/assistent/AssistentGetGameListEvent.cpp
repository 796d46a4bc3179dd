#include "game/events/assistent/AssistentGetGameListEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentGetGameListEvent, "game.events.assistent.AssistentGetGameListEvent") {}

AssistentGetGameListEvent::AssistentGetGameListEvent(bool isWeek) : MvcEvent(EVENT_ID), isWeek(isWeek) {}
AssistentGetGameListEvent::~AssistentGetGameListEvent() = default;

}  // namespace game::events::assistent
