#pragma once
// The forts of one story ("story/getdata"), on "main"; isLinkGuide when the task link navigation
// asks.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class GetStoryEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetStoryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getStoryEvent";

    std::uint32_t storyID = 0;
    bool isLinkGuide = false;

    explicit GetStoryEvent(std::uint32_t storyID, bool isLinkGuide = false);
};

}  // namespace game::events::story
