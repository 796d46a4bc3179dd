#pragma once
// Accepting the gamble's stage: "inn/gamble_accept" without parameters (the
// flag given is not sent). Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class InnGambleAcceptEvent : public mvc::control::MvcEvent {
    RT_CLASS(InnGambleAcceptEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"innGambleAcceptEvent";

    explicit InnGambleAcceptEvent(bool reverse = false);
};

}  // namespace game::events::inn
