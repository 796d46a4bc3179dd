/*
 * Registers the relief query, which has no fields beyond its base's.
 */
#include "game/events/church/GetReliefDataEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(GetReliefDataEvent, "game.events.church.GetReliefDataEvent") {}

GetReliefDataEvent::GetReliefDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::church
