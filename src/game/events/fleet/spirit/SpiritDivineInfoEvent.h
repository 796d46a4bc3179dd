/*
 * An event with no parameters: its constructor takes nothing, and EVENT_ID is all that tells it
 * from other events.
 */
#pragma once
// Reads the divination board: "spirit/divineinfo".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritDivineInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritDivineInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritDivineInfoEvent";

    SpiritDivineInfoEvent();
};

}  // namespace game::events::fleet::spirit
