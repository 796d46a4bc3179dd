/*
 * Carries the id of the blessing to pick up, registered by name so it can serve as the parameter.
 */
#include "game/events/church/PickUpBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(PickUpBlessEvent, "game.events.church.PickUpBlessEvent") { c.var(u"blessing_id", &PickUpBlessEvent::blessing_id); }

PickUpBlessEvent::PickUpBlessEvent(std::uint32_t blessing_id_) : MvcEvent(EVENT_ID), blessing_id(blessing_id_) {}

}  // namespace game::events::church
