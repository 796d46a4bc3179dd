/*
 * Defines the uncharted state request; as its reflection block is empty, id is reachable just as a
 * C++ member.
 */
#include "game/events/uncharted/GetGameUnchartedEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(GetGameUnchartedEvent, "game.events.uncharted.GetGameUnchartedEvent") {}

GetGameUnchartedEvent::GetGameUnchartedEvent(std::uint32_t eid) : MvcEvent(EVENT_ID), id(eid) {}

}  // namespace game::events::uncharted
