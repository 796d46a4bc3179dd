/*
 * Builds the chest request from an item id and two options, all three registered by name.
 */
#include "game/events/item/item/OpenChestItemEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(OpenChestItemEvent, "game.events.item.item.OpenChestItemEvent") {
    c.var(u"role_item_id", &OpenChestItemEvent::role_item_id)
        .var(u"ignore_acquire_warn", &OpenChestItemEvent::ignore_acquire_warn)
        .var(u"take_all", &OpenChestItemEvent::take_all);
}

// Both flags default to false in the header, and take_all comes last, so setting it means passing
// ignore_acquire_warn too.
OpenChestItemEvent::OpenChestItemEvent(const rt::String& role_item_id, bool ignore_acquire_warn, bool take_all)
    : MvcEvent(EVENT_ID), role_item_id(role_item_id), ignore_acquire_warn(ignore_acquire_warn), take_all(take_all) {}

}  // namespace game::events::item::item
