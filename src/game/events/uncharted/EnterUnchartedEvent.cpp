/*
 * Defines the event that enters the uncharted sea; its id is stored but not registered for
 * reflection.
 */
#include "game/events/uncharted/EnterUnchartedEvent.h"

namespace game::events::uncharted {

RT_DEFINE_CLASS(EnterUnchartedEvent, "game.events.uncharted.EnterUnchartedEvent") {}

EnterUnchartedEvent::EnterUnchartedEvent(std::uint32_t eid) : MvcEvent(EVENT_ID), id(eid) {}

}  // namespace game::events::uncharted
