/*
 * Builds an event that carries only its EVENT_ID, so its registration body lists no fields.
 */
#include "game/events/inn/InnGambleTakeEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleTakeEvent, "game.events.inn.InnGambleTakeEvent") {}

InnGambleTakeEvent::InnGambleTakeEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
