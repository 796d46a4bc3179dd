/*
 * Builds the fragment request from an item id and a payment flag, both registered under their
 * member names.
 */
#include "game/events/item/item/ItemIntegrateEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(ItemIntegrateEvent, "game.events.item.item.ItemIntegrateEvent") {
    c.var(u"role_item_id", &ItemIntegrateEvent::role_item_id).var(u"is_use_gold", &ItemIntegrateEvent::is_use_gold);
}

// With no arguments the id is empty and gold is off.
ItemIntegrateEvent::ItemIntegrateEvent(const rt::String& role_item_id, bool is_use_gold)
    : MvcEvent(EVENT_ID), role_item_id(role_item_id), is_use_gold(is_use_gold) {}

}  // namespace game::events::item::item
