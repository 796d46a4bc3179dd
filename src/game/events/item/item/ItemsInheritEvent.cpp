/*
 * Builds the inheritance request from the same id pair as the preview event, plus the payment
 * flag.
 */
#include "game/events/item/item/ItemsInheritEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(ItemsInheritEvent, "game.events.item.item.ItemsInheritEvent") {
    c.var(u"parent_role_item", &ItemsInheritEvent::parent_role_item)
        .var(u"child_role_item", &ItemsInheritEvent::child_role_item)
        .var(u"is_use_gold", &ItemsInheritEvent::is_use_gold);
}

// Keep the parent before the child: the types match, so the compiler can't catch a swap. Payment
// defaults to coins.
ItemsInheritEvent::ItemsInheritEvent(const rt::String& parent_role_item, const rt::String& child_role_item, bool is_use_gold)
    : MvcEvent(EVENT_ID), parent_role_item(parent_role_item), child_role_item(child_role_item), is_use_gold(is_use_gold) {}

}  // namespace game::events::item::item
