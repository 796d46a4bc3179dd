#pragma once
// Picks one drawn blessing up ("church/pickup").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class PickUpBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(PickUpBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PickUpBlessEvent";

    std::uint32_t blessing_id = 0;

    explicit PickUpBlessEvent(std::uint32_t blessing_id_);
};

}  // namespace game::events::church
