/*
 * Registers the class without fields and hands its id to MvcEvent.
 */
#include "game/events/inn/InnGambleFlipEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleFlipEvent, "game.events.inn.InnGambleFlipEvent") {}

InnGambleFlipEvent::InnGambleFlipEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
