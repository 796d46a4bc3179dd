#pragma once
// Takes the peerage salary ("governor/salary"); ignore_acquire_warn true sends it again past the
// limit warning ("ERROR_ACQUIRE_EXCEED", confirmed by the request road).
// Dispatched on Constants::MN_GOVERNOR; its members are the request's parameters.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class PeerageSalaryEvent : public mvc::control::MvcEvent {
    RT_CLASS(PeerageSalaryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PeerageSalaryEvent";

    bool ignore_acquire_warn = false;

    explicit PeerageSalaryEvent(bool ignoreAcquireWarn = false);
};

}  // namespace game::events::governor
