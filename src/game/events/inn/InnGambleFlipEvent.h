#pragma once
// A throw of the gamble: "inn/gamble_flip" without parameters. Dispatched on
// Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class InnGambleFlipEvent : public mvc::control::MvcEvent {
    RT_CLASS(InnGambleFlipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"innGambleFlipEvent";

    InnGambleFlipEvent();
};

}  // namespace game::events::inn
