/*
 * Carries a design item id and a list of stuffs, both registered as variables.
 */
#include "game/events/shipyard/create/ShipyardConstructEvent.h"

namespace game::events::shipyard::create {

RT_DEFINE_CLASS(ShipyardConstructEvent, "game.events.shipyard.create.ShipyardConstructEvent") { c.var(u"role_item_id", &ShipyardConstructEvent::role_item_id).var(u"stuffs", &ShipyardConstructEvent::stuffs); }

// A null stuffList becomes a new empty array, so stuffs is not null after construction.
ShipyardConstructEvent::ShipyardConstructEvent(const rt::String& roleItemId, const rt::Ref<rt::Array>& stuffList)
    : MvcEvent(EVENT_ID), role_item_id(roleItemId), stuffs(stuffList ? stuffList : rt::make<rt::Array>()) {}

}  // namespace game::events::shipyard::create
