/*
 * Registers the class without fields and hands its id to MvcEvent.
 */
#include "game/events/inn/InnGambleEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleEvent, "game.events.inn.InnGambleEvent") {}

InnGambleEvent::InnGambleEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
