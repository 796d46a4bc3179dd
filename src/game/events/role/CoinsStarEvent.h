#pragma once
// The request to buy a star of the coin purchase: "role/purchase_star".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class CoinsStarEvent : public mvc::control::MvcEvent {
    RT_CLASS(CoinsStarEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CoinsStarEvent";

    std::uint32_t star = 0;

    explicit CoinsStarEvent(std::uint32_t star);
};

}  // namespace game::events::role
