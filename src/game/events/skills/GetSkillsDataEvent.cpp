/*
 * Carries the category code as a registered variable; the constructor has no default, so callers
 * must name one.
 */
#include "game/events/skills/GetSkillsDataEvent.h"

namespace game::events::skills {

RT_DEFINE_CLASS(GetSkillsDataEvent, "game.events.skills.GetSkillsDataEvent") {
    c.var(u"category", &GetSkillsDataEvent::category);
}

GetSkillsDataEvent::GetSkillsDataEvent(const rt::String& categoryMode) : MvcEvent(EVENT_ID), category(categoryMode) {}

}  // namespace game::events::skills
