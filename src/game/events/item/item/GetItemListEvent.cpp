/*
 * Builds the inventory request, which takes no arguments and registers no fields.
 */
#include "game/events/item/item/GetItemListEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(GetItemListEvent, "game.events.item.item.GetItemListEvent") {}

GetItemListEvent::GetItemListEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::item::item
