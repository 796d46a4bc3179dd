/*
 * Registers both fields, the flag included. The id's key is storyID here, not story_id as in
 * GetStoryQuickAttackEvent.
 */
#include "game/events/story/GetStoryEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(GetStoryEvent, "game.events.story.GetStoryEvent") {
    c.var(u"storyID", &GetStoryEvent::storyID).var(u"isLinkGuide", &GetStoryEvent::isLinkGuide);
}

GetStoryEvent::GetStoryEvent(std::uint32_t storyID, bool isLinkGuide)
    : MvcEvent(EVENT_ID), storyID(storyID), isLinkGuide(isLinkGuide) {}

}  // namespace game::events::story
