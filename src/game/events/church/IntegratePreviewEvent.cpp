/*
 * Registers the two-item merge preview with the same crossed order as ComposeBlessEvent.
 */
#include "game/events/church/IntegratePreviewEvent.h"

namespace game::events::church {

// Built with ("A", "B"), it yields role_item_id_1 = "B" and role_item_id_2 = "A".
RT_DEFINE_CLASS(IntegratePreviewEvent, "game.events.church.IntegratePreviewEvent") { c.var(u"role_item_id_1", &IntegratePreviewEvent::second_id).var(u"role_item_id_2", &IntegratePreviewEvent::first_id); }

IntegratePreviewEvent::IntegratePreviewEvent(const rt::String& first_id_, const rt::String& second_id_) : MvcEvent(EVENT_ID), first_id(first_id_), second_id(second_id_) {}

}  // namespace game::events::church
