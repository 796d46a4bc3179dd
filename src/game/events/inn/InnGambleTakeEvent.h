#pragma once
// Taking the gamble's winnings: "inn/gamble_take" without parameters.
// Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class InnGambleTakeEvent : public mvc::control::MvcEvent {
    RT_CLASS(InnGambleTakeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"innGambleTakeEvent";

    InnGambleTakeEvent();
};

}  // namespace game::events::inn
