/*
 * Registers the page purchase without fields: neither page number nor price is sent along.
 */
#include "game/events/church/BuyBlessWearHouseEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(BuyBlessWearHouseEvent, "game.events.church.BuyBlessWearHouseEvent") {}

BuyBlessWearHouseEvent::BuyBlessWearHouseEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
