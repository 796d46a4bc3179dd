/*
 * Carries the tab whose story states are wanted, a string stored as given and registered as tab.
 */
#include "game/events/story/GetStoryStatesEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(GetStoryStatesEvent, "game.events.story.GetStoryStatesEvent") {
    c.var(u"tab", &GetStoryStatesEvent::tab);
}

GetStoryStatesEvent::GetStoryStatesEvent(const rt::String& tab) : MvcEvent(EVENT_ID), tab(tab) {}

}  // namespace game::events::story
