/*
 * Defines the request for a story's reward chest, identified by the story id that the caller must
 * supply.
 */
#include "game/events/story/TakeStoryChestEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(TakeStoryChestEvent, "game.events.story.TakeStoryChestEvent") {
    c.var(u"storyID", &TakeStoryChestEvent::storyID);
}

TakeStoryChestEvent::TakeStoryChestEvent(std::uint32_t storyID) : MvcEvent(EVENT_ID), storyID(storyID) {}

}  // namespace game::events::story
