#pragma once
// The player's states of the stories of one list tab ("story/get_stories"), on the story window's
// channel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class GetStoryStatesEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetStoryStatesEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getStoryStatesEvent";

    rt::String tab = rt::String::empty();

    explicit GetStoryStatesEvent(const rt::String& tab);
};

}  // namespace game::events::story
