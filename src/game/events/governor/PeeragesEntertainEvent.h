#pragma once
// Entertains the court for gold ("governor/entertain", no parameters).
// Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class PeeragesEntertainEvent : public mvc::control::MvcEvent {
    RT_CLASS(PeeragesEntertainEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PeeragesEntertainEvent";

    PeeragesEntertainEvent();
};

}  // namespace game::events::governor
