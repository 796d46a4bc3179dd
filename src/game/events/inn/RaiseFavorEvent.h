#pragma once
// A favour action with the bar girl: "inn/girl_bribe" with is_use_gold and
// auto_cd. Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class RaiseFavorEvent : public mvc::control::MvcEvent {
    RT_CLASS(RaiseFavorEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"raiseFavorEvent";

    bool is_use_gold = false;
    bool auto_cd = false;

    RaiseFavorEvent(bool gold, bool autoCD);
};

}  // namespace game::events::inn
