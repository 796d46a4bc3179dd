#pragma once
// The chest a story sells ("story/take_buy_chest"), on "main": asked about with check_only, then
// taken.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class TakeBuyChestEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeBuyChestEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"takeBuyChestEvent";

    std::uint32_t storyID = 0;
    bool check_only = false;

    explicit TakeBuyChestEvent(std::uint32_t storyID, bool check_only = false);
};

}  // namespace game::events::story
