/*
 * An event that carries only the id of the ship concerned; built without an argument, it holds the
 * empty string there.
 */
#pragma once
// Cancels the running enhancement: "fleet/enhance_cancel".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class EnhanceCancelEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnhanceCancelEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enhanceCancelEvent";

    rt::String role_ship_id = rt::String::empty();

    // Explicit, so a bare string never turns into this event by implicit conversion.
    explicit EnhanceCancelEvent(const rt::String& roleShipID = rt::String::empty());
};

}  // namespace game::events::fleet::enhance
