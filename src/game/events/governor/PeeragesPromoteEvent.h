#pragma once
// Asks for the promotion to the next peerage ("governor/promote", no parameters).
// Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class PeeragesPromoteEvent : public mvc::control::MvcEvent {
    RT_CLASS(PeeragesPromoteEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PeeragesPromoteEvent";

    PeeragesPromoteEvent();
};

}  // namespace game::events::governor
