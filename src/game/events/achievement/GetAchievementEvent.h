#pragma once
// Asks for the achievements of one category ("achieves/get_achieves"), on Constants::MN_ACHIEVEMENT.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::achievement {

class GetAchievementEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetAchievementEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getAchievementEvent";
    // The categories (the request's "category").
    static constexpr const char16_t* EQUIP = u"EQUIP";
    static constexpr const char16_t* SHIP = u"SHIP";
    static constexpr const char16_t* TITLE = u"TITLE";
    static constexpr const char16_t* OTHER = u"OTHER";

    rt::String category = rt::String::empty();

    explicit GetAchievementEvent(const rt::String& value = EQUIP);
};

}  // namespace game::events::achievement
