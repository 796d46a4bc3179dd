#pragma once
// Collects the arena chest ("arena/get_reward").
// Dispatched on Constants::MN_ARENA; its members are the request's parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::arena {

class GetArenaRewardEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetArenaRewardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetArenaRewardEvent";

    bool is_top = false;

    explicit GetArenaRewardEvent(bool isTop = false);
};

}  // namespace game::events::arena
