/*
 * Builds the preview request from two equipment ids, registered under separate names so that
 * source and target stay distinct.
 */
#include "game/events/item/item/ItemsGetInheritPreviewEvent.h"

namespace game::events::item::item {

RT_DEFINE_CLASS(ItemsGetInheritPreviewEvent, "game.events.item.item.ItemsGetInheritPreviewEvent") {
    c.var(u"parent_role_item", &ItemsGetInheritPreviewEvent::parent_role_item)
        .var(u"child_role_item", &ItemsGetInheritPreviewEvent::child_role_item);
}

// Parent comes first, child second; both are strings, so a swap compiles and reverses the
// inheritance asked about.
ItemsGetInheritPreviewEvent::ItemsGetInheritPreviewEvent(const rt::String& parent_role_item, const rt::String& child_role_item)
    : MvcEvent(EVENT_ID), parent_role_item(parent_role_item), child_role_item(child_role_item) {}

}  // namespace game::events::item::item
