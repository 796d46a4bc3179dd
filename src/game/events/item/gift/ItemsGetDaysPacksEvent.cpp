/*
 * Builds the day-pack list request; it needs no input, so the constructor only passes on its id.
 */
#include "game/events/item/gift/ItemsGetDaysPacksEvent.h"

namespace game::events::item::gift {

RT_DEFINE_CLASS(ItemsGetDaysPacksEvent, "game.events.item.gift.ItemsGetDaysPacksEvent") {}

ItemsGetDaysPacksEvent::ItemsGetDaysPacksEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::item::gift
