/*
 * Registers the class without fields and hands its id to MvcEvent.
 */
#include "game/events/inn/GetInnSailorEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(GetInnSailorEvent, "game.events.inn.GetInnSailorEvent") {}

GetInnSailorEvent::GetInnSailorEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
