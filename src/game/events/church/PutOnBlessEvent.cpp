/*
 * Ties together the ship, the blessing and the target slot of one placement.
 */
#include "game/events/church/PutOnBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(PutOnBlessEvent, "game.events.church.PutOnBlessEvent") { c.var(u"lattice", &PutOnBlessEvent::lattice).var(u"role_item_id", &PutOnBlessEvent::role_item_id).var(u"role_ship_id", &PutOnBlessEvent::role_ship_id); }

// Both ids are strings, so swapping them compiles; the ship comes first.
PutOnBlessEvent::PutOnBlessEvent(const rt::String& role_ship_id_, const rt::String& role_item_id_, std::uint32_t lattice_) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id_), role_item_id(role_item_id_), lattice(lattice_) {}

}  // namespace game::events::church
