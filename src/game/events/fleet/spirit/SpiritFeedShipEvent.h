/*
 * An event that joins a ship id with an amount of spirit points.
 */
#pragma once
// Feeds spirit points to a ship: "spirit/feed_ship".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/String.h"

namespace game::events::fleet::spirit {

class SpiritFeedShipEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritFeedShipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritFeedShipEvent";

    rt::String role_ship_id;
    // Unsigned, so a negative amount passed in would wrap to a huge one: -1 becomes 4294967295.
    std::uint32_t spirit = 0;

    explicit SpiritFeedShipEvent(const rt::String& roleShipId = u"", std::uint32_t spirit = 0);
};

}  // namespace game::events::fleet::spirit
