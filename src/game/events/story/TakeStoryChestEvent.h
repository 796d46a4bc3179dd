#pragma once
// The reward chest of a story ("story/take_story_chest"), on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class TakeStoryChestEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeStoryChestEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"takeStoryChestEvent";

    std::uint32_t storyID = 0;

    explicit TakeStoryChestEvent(std::uint32_t storyID);
};

}  // namespace game::events::story
