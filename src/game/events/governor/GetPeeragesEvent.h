#pragma once
// Reads the peerage state ("governor/peerages", no parameters).
// Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class GetPeeragesEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetPeeragesEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetPeeragesEvent";

    GetPeeragesEvent();
};

}  // namespace game::events::governor
