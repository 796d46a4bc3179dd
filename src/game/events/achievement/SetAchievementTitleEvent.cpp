/*
 * Carries role_task_id as text, stored just as the constructor receives it and registered for
 * reflection under the same name.
 */
#include "game/events/achievement/SetAchievementTitleEvent.h"

namespace game::events::achievement {

RT_DEFINE_CLASS(SetAchievementTitleEvent, "game.events.achievement.SetAchievementTitleEvent") { c.var(u"role_task_id", &SetAchievementTitleEvent::role_task_id); }

SetAchievementTitleEvent::SetAchievementTitleEvent(const rt::String& value) : MvcEvent(EVENT_ID), role_task_id(value) {}

}  // namespace game::events::achievement
