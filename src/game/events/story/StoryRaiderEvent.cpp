/*
 * Defines the raider replay request, which carries one battle id as a string and registers it for
 * reflection.
 */
#include "game/events/story/StoryRaiderEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(StoryRaiderEvent, "game.events.story.StoryRaiderEvent") {
    c.var(u"battle_id", &StoryRaiderEvent::battle_id);
}

StoryRaiderEvent::StoryRaiderEvent(const rt::String& battle_id) : MvcEvent(EVENT_ID), battle_id(battle_id) {}

}  // namespace game::events::story
