/*
 * Builds the gift request around one registered pack_id, which stays empty when the caller passes
 * none.
 */
#include "game/events/item/gift/TakeGiftEvent.h"

namespace game::events::item::gift {

RT_DEFINE_CLASS(TakeGiftEvent, "game.events.item.gift.TakeGiftEvent") { c.var(u"pack_id", &TakeGiftEvent::pack_id); }

TakeGiftEvent::TakeGiftEvent(const rt::String& pack_id) : MvcEvent(EVENT_ID), pack_id(pack_id) {}

}  // namespace game::events::item::gift
