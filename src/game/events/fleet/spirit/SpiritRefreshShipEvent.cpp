/*
 * Registers the ship id, the locks and the gold flag by name.
 */
#include "game/events/fleet/spirit/SpiritRefreshShipEvent.h"

namespace game::events::fleet::spirit {

RT_DEFINE_CLASS(SpiritRefreshShipEvent, "game.events.fleet.spirit.SpiritRefreshShipEvent") { c.var(u"role_ship_id", &SpiritRefreshShipEvent::role_ship_id).var(u"locks", &SpiritRefreshShipEvent::locks).var(u"gold_refresh", &SpiritRefreshShipEvent::gold_refresh); }

// A null locks is replaced by a new empty array, so the member is not null after construction;
// otherwise the caller's array is used.
SpiritRefreshShipEvent::SpiritRefreshShipEvent(const rt::Ref<rt::Array>& locks, const rt::String& roleShipId, bool goldRefresh) : MvcEvent(EVENT_ID), role_ship_id(roleShipId), locks(locks ? locks : rt::make<rt::Array>()), gold_refresh(goldRefresh) {}

}  // namespace game::events::fleet::spirit
