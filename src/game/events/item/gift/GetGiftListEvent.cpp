/*
 * Builds a list request that has no fields, so nothing is registered beyond the class name.
 */
#include "game/events/item/gift/GetGiftListEvent.h"

namespace game::events::item::gift {

RT_DEFINE_CLASS(GetGiftListEvent, "game.events.item.gift.GetGiftListEvent") {}

GetGiftListEvent::GetGiftListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::item::gift
