/*
 * Carries only the ship's id for a slot purchase; the event holds neither a slot number nor a
 * price.
 */
#include "game/events/church/PurchaseBlessingLatticeEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(PurchaseBlessingLatticeEvent, "game.events.church.PurchaseBlessingLatticeEvent") { c.var(u"role_ship_id", &PurchaseBlessingLatticeEvent::role_ship_id); }

PurchaseBlessingLatticeEvent::PurchaseBlessingLatticeEvent(const rt::String& role_ship_id_) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id_) {}

}  // namespace game::events::church
