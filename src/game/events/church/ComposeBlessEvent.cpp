/*
 * Registers the merge request, whose two reflected names are crossed against the members.
 */
#include "game/events/church/ComposeBlessEvent.h"

namespace game::events::church {

// Built with ("A", "B"), the event yields role_item_id_1 = "B" and role_item_id_2 = "A".
RT_DEFINE_CLASS(ComposeBlessEvent, "game.events.church.ComposeBlessEvent") { c.var(u"role_item_id_1", &ComposeBlessEvent::role_item_id_2).var(u"role_item_id_2", &ComposeBlessEvent::role_item_id_1); }

ComposeBlessEvent::ComposeBlessEvent(const rt::String& role_item_id_1_, const rt::String& role_item_id_2_) : MvcEvent(EVENT_ID), role_item_id_1(role_item_id_1_), role_item_id_2(role_item_id_2_) {}

}  // namespace game::events::church
