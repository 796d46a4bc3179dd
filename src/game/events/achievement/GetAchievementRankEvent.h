#pragma once
// Asks for the first and fastest completions of one achievement ("achieves/achieve_rank"), on Constants::MN_ACHIEVEMENT.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::achievement {

class GetAchievementRankEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetAchievementRankEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getAchievementRankEvent";

    std::uint32_t task_id = 0;

    explicit GetAchievementRankEvent(std::uint32_t value = 0);
};

}  // namespace game::events::achievement
