/*
 * Defines the story attack request: the constructor copies the caller's choices into the event,
 * and the class block registers its fields for reflection by name.
 */
#include "game/events/story/StoryAttackEvent.h"

namespace game::events::story {

RT_DEFINE_CLASS(StoryAttackEvent, "game.events.story.StoryAttackEvent") {
    c.var(u"storyID", &StoryAttackEvent::storyID)
        .var(u"fortID", &StoryAttackEvent::fortID)
        .var(u"targetID", &StoryAttackEvent::targetID)
        .var(u"auto_cd", &StoryAttackEvent::auto_cd)
        .var(u"auto_token", &StoryAttackEvent::auto_token)
        .var(u"is_tail", &StoryAttackEvent::is_tail);
}

// auto_token has no parameter, so it keeps its in-class default of true.
StoryAttackEvent::StoryAttackEvent(std::uint32_t storyid, std::uint32_t fortid, std::uint32_t targetid, bool autoCD,
                                   bool is_tail)
    : MvcEvent(EVENT_ID), storyID(storyid), fortID(fortid), targetID(targetid), auto_cd(autoCD), is_tail(is_tail) {}

}  // namespace game::events::story
