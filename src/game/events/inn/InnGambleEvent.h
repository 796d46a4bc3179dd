#pragma once
// The gamble hall: "inn/gamble" without parameters. Dispatched on
// Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class InnGambleEvent : public mvc::control::MvcEvent {
    RT_CLASS(InnGambleEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"innGambleEvent";

    InnGambleEvent();
};

}  // namespace game::events::inn
