/*
 * An event with a single flag, off by default.
 */
#pragma once
// Starts a divination: "spirit/start_divine".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritStartDivineEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritStartDivineEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritStartDivineEvent";

    bool autoCD = false;

    // Explicit, because otherwise a bool, or a number or pointer convertible to one, could
    // silently become this event.
    explicit SpiritStartDivineEvent(bool autoCD = false);
};

}  // namespace game::events::fleet::spirit
