#pragma once
// Fetches the governor window's harbour war data ("war/get_data", no parameters): the harbours
// open to a declaration, the war's calendar entries and world activities, the declaration
// state and the war log. Dispatched on Constants::MN_GOVERNOR.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::war {

class WarGetDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarGetDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warGetDataEvent";

    WarGetDataEvent();
};

}  // namespace game::events::war
