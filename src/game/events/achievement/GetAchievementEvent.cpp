/*
 * Builds the event under its fixed EVENT_ID and keeps the category as given, without checking it
 * against the listed constants.
 */
#include "game/events/achievement/GetAchievementEvent.h"

namespace game::events::achievement {

RT_DEFINE_CLASS(GetAchievementEvent, "game.events.achievement.GetAchievementEvent") { c.var(u"category", &GetAchievementEvent::category); }

GetAchievementEvent::GetAchievementEvent(const rt::String& value) : MvcEvent(EVENT_ID), category(value) {}

}  // namespace game::events::achievement
