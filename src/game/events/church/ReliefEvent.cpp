/*
 * Defines the relief request, which has no parameters of its own.
 */
#include "game/events/church/ReliefEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(ReliefEvent, "game.events.church.ReliefEvent") {}

ReliefEvent::ReliefEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
