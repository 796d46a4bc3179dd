/*
 * Defines the request for a story's sold chest. Leaving out check_only gives false, the taking
 * form, so a caller that just wants to ask must pass true.
 */
#include "game/events/story/TakeBuyChestEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(TakeBuyChestEvent, "game.events.story.TakeBuyChestEvent") {
    c.var(u"storyID", &TakeBuyChestEvent::storyID).var(u"check_only", &TakeBuyChestEvent::check_only);
}

TakeBuyChestEvent::TakeBuyChestEvent(std::uint32_t storyID, bool check_only)
    : MvcEvent(EVENT_ID), storyID(storyID), check_only(check_only) {}

}  // namespace game::events::story
