/*
 * An event that pairs a ship id with the number of the option to change to.
 */
#pragma once
// Changes the running enhancement's option: "fleet/enhance_change".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class EnhanceChangeEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnhanceChangeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enhanceChangeEvent";

    rt::String role_ship_id = rt::String::empty();
    std::uint32_t enhance_id = 0;

    // Both arguments have defaults, so the event can be built bare, with an empty ship id and
    // option 0.
    explicit EnhanceChangeEvent(const rt::String& roleShipID = rt::String::empty(), std::uint32_t enhanceID = 0);
};

}  // namespace game::events::fleet::enhance
