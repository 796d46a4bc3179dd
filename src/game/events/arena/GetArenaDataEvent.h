#pragma once
// Asks for the arena ladder and logs ("arena/getdata"): the player's own view, or the top view with is_top.
// Dispatched on Constants::MN_ARENA; its members are the request's parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::arena {

class GetArenaDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetArenaDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetArenaDataEvent";

    bool is_top = false;

    explicit GetArenaDataEvent(bool isTop = false);
};

}  // namespace game::events::arena
