/*
 * Builds the request to take a day pack, with pack_id as its one registered field.
 */
#include "game/events/item/gift/ItemsTakeDaysPacksEvent.h"

namespace game::events::item::gift {

RT_DEFINE_CLASS(ItemsTakeDaysPacksEvent, "game.events.item.gift.ItemsTakeDaysPacksEvent") { c.var(u"pack_id", &ItemsTakeDaysPacksEvent::pack_id); }

// Inside the parentheses pack_id means the parameter, outside them the member.
ItemsTakeDaysPacksEvent::ItemsTakeDaysPacksEvent(const rt::String& pack_id) : MvcEvent(EVENT_ID), pack_id(pack_id) {}

}  // namespace game::events::item::gift
