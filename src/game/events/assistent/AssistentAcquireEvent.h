#pragma once
// Takes the chest of the activity threshold `activity` ("assistant/acquire") on the assistant's channel;
// ignore_acquire_warn is set on the repeat the player confirms after "ERROR_ACQUIRE_EXCEED".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentAcquireEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentAcquireEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentAcquireEvent";

    std::uint32_t activity = 0;
    bool ignore_acquire_warn = false;

    AssistentAcquireEvent(std::uint32_t activity, bool ignore_acquire_warn = false);
};

}  // namespace game::events::assistent
