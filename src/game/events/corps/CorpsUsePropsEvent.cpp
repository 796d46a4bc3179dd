/*
 * Pairs an owned prop with its target ship.
 */
#include "game/events/corps/CorpsUsePropsEvent.h"

namespace game::events::corps {

RT_DEFINE_CLASS(CorpsUsePropsEvent, "game.events.corps.CorpsUsePropsEvent") {
    c.var(u"role_item_id", &CorpsUsePropsEvent::role_item_id).var(u"role_id", &CorpsUsePropsEvent::role_id);
}

// The prop comes first, then the target; omitted arguments leave the ids as empty strings.
CorpsUsePropsEvent::CorpsUsePropsEvent(const rt::String& roleItemId, const rt::String& roleId) : MvcEvent(EVENT_ID), role_item_id(roleItemId), role_id(roleId) {}

}  // namespace game::events::corps
