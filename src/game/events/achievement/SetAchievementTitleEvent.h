#pragma once
// Makes a completed title achievement the role's title ("achieves/set_tag" with its role_task_id), on Constants::MN_ACHIEVEMENT.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::achievement {

class SetAchievementTitleEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetAchievementTitleEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SetAchievementTitleEvent";

    rt::String role_task_id = rt::String::empty();

    explicit SetAchievementTitleEvent(const rt::String& value = rt::String::empty());
};

}  // namespace game::events::achievement
