/*
 * Registers the class without fields and hands its id to MvcEvent.
 */
#include "game/events/inn/GetBargirlEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(GetBargirlEvent, "game.events.inn.GetBargirlEvent") {}

GetBargirlEvent::GetBargirlEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
