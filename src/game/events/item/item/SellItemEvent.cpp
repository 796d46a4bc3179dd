/*
 * Builds the sale request around one registered role_item_id, which is empty if the caller gives
 * none.
 */
#include "game/events/item/item/SellItemEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(SellItemEvent, "game.events.item.item.SellItemEvent") { c.var(u"role_item_id", &SellItemEvent::role_item_id); }

SellItemEvent::SellItemEvent(const rt::String& role_item_id) : MvcEvent(EVENT_ID), role_item_id(role_item_id) {}

}  // namespace game::events::item::item
