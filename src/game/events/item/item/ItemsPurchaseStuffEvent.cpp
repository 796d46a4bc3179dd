/*
 * Builds the stuff purchase request; it has no amount field, so item_id alone describes the
 * purchase.
 */
#include "game/events/item/item/ItemsPurchaseStuffEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(ItemsPurchaseStuffEvent, "game.events.item.item.ItemsPurchaseStuffEvent") { c.var(u"item_id", &ItemsPurchaseStuffEvent::item_id); }

ItemsPurchaseStuffEvent::ItemsPurchaseStuffEvent(const rt::String& item_id) : MvcEvent(EVENT_ID), item_id(item_id) {}

}  // namespace game::events::item::item
