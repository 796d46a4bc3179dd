/*
 * Carries the chosen formation and its placements; a null slots argument becomes a new empty
 * array, so slots starts non-null.
 */
#include "game/events/fleet/SetFormationEvent.h"

namespace game::events::fleet {

RT_DEFINE_CLASS(SetFormationEvent, "game.events.fleet.SetFormationEvent") {}

SetFormationEvent::SetFormationEvent(std::uint32_t selectSlotId, const rt::Ref<rt::Array>& slots)
    : MvcEvent(EVENT_ID), selectSlotId(selectSlotId), slots(slots ? slots : rt::make<rt::Array>()) {}

}  // namespace game::events::fleet
