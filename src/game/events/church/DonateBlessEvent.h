#pragma once
// A donation to priest id, paid in gold when is_use_gold ("church/donate_bless").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class DonateBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(DonateBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"DonateBlessEvent";

    std::uint32_t id = 0;
    bool is_use_gold = false;

    DonateBlessEvent(std::uint32_t id_, bool is_use_gold_);
};

}  // namespace game::events::church
