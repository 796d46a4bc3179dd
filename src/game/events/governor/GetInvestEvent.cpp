/*
 * Defines an event with no members of its own to register or set.
 */
#include "game/events/governor/GetInvestEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(GetInvestEvent, "game.events.governor.GetInvestEvent") {}

GetInvestEvent::GetInvestEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::governor
