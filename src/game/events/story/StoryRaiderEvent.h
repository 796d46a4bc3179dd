#pragma once
// The replay of a raider's battle ("story/raider"), on the story scene's channel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class StoryRaiderEvent : public mvc::control::MvcEvent {
    RT_CLASS(StoryRaiderEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"StoryRaiderEvent";

    rt::String battle_id = rt::String::empty();

    explicit StoryRaiderEvent(const rt::String& battle_id);
};

}  // namespace game::events::story
