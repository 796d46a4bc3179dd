/*
 * Passes one constructor argument to two places: the base event's data and the registered variable
 * target_id.
 */
#include "game/events/story/GetStoryRaiderinforEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(GetStoryRaiderinforEvent, "game.events.story.GetStoryRaiderinforEvent") {
    c.var(u"target_id", &GetStoryRaiderinforEvent::target_id);
}

GetStoryRaiderinforEvent::GetStoryRaiderinforEvent(std::uint32_t target_id)
    : MvcEvent(EVENT_ID, rt::Value(target_id)), target_id(target_id) {}

}  // namespace game::events::story
