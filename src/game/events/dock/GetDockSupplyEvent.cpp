/*
 * Asks for the supply offer by event id alone, with no parameters.
 */
#include "game/events/dock/GetDockSupplyEvent.h"

namespace game::events::dock {

RT_DEFINE_CLASS(GetDockSupplyEvent, "game.events.dock.GetDockSupplyEvent") {}

GetDockSupplyEvent::GetDockSupplyEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::dock
