/*
 * Names the ship and the blessing to remove from it, without a slot number.
 */
#include "game/events/church/TakeOffBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(TakeOffBlessEvent, "game.events.church.TakeOffBlessEvent") { c.var(u"role_item_id", &TakeOffBlessEvent::role_item_id).var(u"role_ship_id", &TakeOffBlessEvent::role_ship_id); }

// The ship id comes first; swapped string arguments would still compile.
TakeOffBlessEvent::TakeOffBlessEvent(const rt::String& role_ship_id_, const rt::String& role_item_id_) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id_), role_item_id(role_item_id_) {}

}  // namespace game::events::church
