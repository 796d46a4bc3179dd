/*
 * Defines an event without data, so neither registration nor constructor handles any member.
 */
#include "game/events/governor/PeeragesEntertainEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(PeeragesEntertainEvent, "game.events.governor.PeeragesEntertainEvent") {}

PeeragesEntertainEvent::PeeragesEntertainEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::governor
