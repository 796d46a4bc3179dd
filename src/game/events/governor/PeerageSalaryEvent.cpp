/*
 * Registers the one flag by name and sets it from the constructor; left out, it is false, as for a
 * first attempt.
 */
#include "game/events/governor/PeerageSalaryEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(PeerageSalaryEvent, "game.events.governor.PeerageSalaryEvent") { c.var(u"ignore_acquire_warn", &PeerageSalaryEvent::ignore_acquire_warn); }

PeerageSalaryEvent::PeerageSalaryEvent(bool ignoreAcquireWarn) : MvcEvent(EVENT_ID), ignore_acquire_warn(ignoreAcquireWarn) {}

}  // namespace game::events::governor
