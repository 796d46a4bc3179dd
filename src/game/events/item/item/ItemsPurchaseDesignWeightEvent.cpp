/*
 * Builds the weight purchase request for one design; only the id is carried, with no step count or
 * price.
 */
#include "game/events/item/item/ItemsPurchaseDesignWeightEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(ItemsPurchaseDesignWeightEvent, "game.events.item.item.ItemsPurchaseDesignWeightEvent") { c.var(u"role_item_id", &ItemsPurchaseDesignWeightEvent::role_item_id); }

ItemsPurchaseDesignWeightEvent::ItemsPurchaseDesignWeightEvent(const rt::String& role_item_id) : MvcEvent(EVENT_ID), role_item_id(role_item_id) {}

}  // namespace game::events::item::item
