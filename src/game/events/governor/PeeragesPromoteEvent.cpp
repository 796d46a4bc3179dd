/*
 * Defines an event without data; the target rank is not among its contents.
 */
#include "game/events/governor/PeeragesPromoteEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(PeeragesPromoteEvent, "game.events.governor.PeeragesPromoteEvent") {}

PeeragesPromoteEvent::PeeragesPromoteEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::governor
