/*
 * A request without fields; the constructor only gives the base its event id.
 */
#include "game/events/harbor/HarborGetNearbyEvent.h"

namespace game::events::harbor {

RT_DEFINE_CLASS(HarborGetNearbyEvent, "game.events.harbor.HarborGetNearbyEvent") {}

HarborGetNearbyEvent::HarborGetNearbyEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::harbor
