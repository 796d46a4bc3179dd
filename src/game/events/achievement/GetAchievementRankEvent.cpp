/*
 * Carries one task_id, readable by name through reflection and stored without a check; a
 * default-built event holds 0.
 */
#include "game/events/achievement/GetAchievementRankEvent.h"

namespace game::events::achievement {

RT_DEFINE_CLASS(GetAchievementRankEvent, "game.events.achievement.GetAchievementRankEvent") { c.var(u"task_id", &GetAchievementRankEvent::task_id); }

GetAchievementRankEvent::GetAchievementRankEvent(std::uint32_t value) : MvcEvent(EVENT_ID), task_id(value) {}

}  // namespace game::events::achievement
