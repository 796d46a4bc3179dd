/*
 * Defines a pick-up request with no blessing id, as it covers all.
 */
#include "game/events/church/PickUpAllBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(PickUpAllBlessEvent, "game.events.church.PickUpAllBlessEvent") {}

PickUpAllBlessEvent::PickUpAllBlessEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
