#pragma once
// The reversal of a failed throw: "inn/gamble_reverse" without parameters (the
// flag given is not sent). Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class InnGambleReverseEvent : public mvc::control::MvcEvent {
    RT_CLASS(InnGambleReverseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"innGambleReverseEvent";

    explicit InnGambleReverseEvent(bool reverse = false);
};

}  // namespace game::events::inn
