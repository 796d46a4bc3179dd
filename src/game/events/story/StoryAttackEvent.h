#pragma once
// One attack of a story target ("story/attack"), on the story scene's channel. auto_token is always
// on: the server buys a missing token without asking.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::story {

class StoryAttackEvent : public mvc::control::MvcEvent {
    RT_CLASS(StoryAttackEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"storyAttackEvent";

    std::uint32_t storyID = 0;
    std::uint32_t fortID = 0;
    std::uint32_t targetID = 0;
    bool auto_cd = false;
    bool auto_token = true;
    bool is_tail = false;

    StoryAttackEvent(std::uint32_t storyid, std::uint32_t fortid, std::uint32_t targetid, bool autoCD, bool is_tail = false);
};

}  // namespace game::events::story
