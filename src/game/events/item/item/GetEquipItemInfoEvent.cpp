/*
 * Builds the lookup request for a shared item from its id, which the constructor requires because
 * it has no default.
 */
#include "game/events/item/item/GetEquipItemInfoEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(GetEquipItemInfoEvent, "game.events.item.item.GetEquipItemInfoEvent") {
    c.var(u"role_item_id", &GetEquipItemInfoEvent::role_item_id);
}

GetEquipItemInfoEvent::GetEquipItemInfoEvent(const rt::String& role_item_id)
    : MvcEvent(EVENT_ID), role_item_id(role_item_id) {}

}  // namespace game::events::item::item
