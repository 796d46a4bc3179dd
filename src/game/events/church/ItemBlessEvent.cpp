/*
 * Defines a request without parameters; its event type alone identifies it.
 */
#include "game/events/church/ItemBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(ItemBlessEvent, "game.events.church.ItemBlessEvent") {}

ItemBlessEvent::ItemBlessEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
