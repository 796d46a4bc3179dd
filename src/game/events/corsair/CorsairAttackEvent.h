#pragma once
// Attacks a wanted player by uid ("corsair/attack"); the server checks cool-down, tokens and whether the attack is allowed. Dispatched on Constants::MN_CORSAIR.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corsair {

class CorsairAttackEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorsairAttackEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CorsairAttackEvent";

    rt::String user_id;
    bool auto_cd = false;
    bool auto_token = true;

    CorsairAttackEvent(const rt::String& id, bool autoCD);
};

}  // namespace game::events::corsair
