/*
 * Defines an event with no data of its own, so its registration body is empty.
 */
#include "game/events/fleet/enhance/GetEnhanceEvent.h"

namespace game::events::fleet::enhance {

RT_DEFINE_CLASS(GetEnhanceEvent, "game.events.fleet.enhance.GetEnhanceEvent") {}

GetEnhanceEvent::GetEnhanceEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::fleet::enhance
