#pragma once
// Sells one drawn blessing ("church/sell").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class SellBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(SellBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SellBlessEvent";

    std::uint32_t blessing_id = 0;

    explicit SellBlessEvent(std::uint32_t blessing_id_);
};

}  // namespace game::events::church
