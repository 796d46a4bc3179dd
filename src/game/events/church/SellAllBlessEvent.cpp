/*
 * Defines a sell request without an id, as it covers all drawn blessings.
 */
#include "game/events/church/SellAllBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(SellAllBlessEvent, "game.events.church.SellAllBlessEvent") {}

SellAllBlessEvent::SellAllBlessEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
