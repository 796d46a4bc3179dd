#pragma once
// The raiders of a story target ("story/raiderinfo"), on the story scene's channel; the event's
// data is the target id too.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class GetStoryRaiderinforEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetStoryRaiderinforEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getStoryRaiderinforEvent";

    std::uint32_t target_id = 0;

    explicit GetStoryRaiderinforEvent(std::uint32_t target_id);
};

}  // namespace game::events::story
