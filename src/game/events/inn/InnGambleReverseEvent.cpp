/*
 * Registers the class without fields; the constructor takes a bool but stores nothing from it.
 */
#include "game/events/inn/InnGambleReverseEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleReverseEvent, "game.events.inn.InnGambleReverseEvent") {}

InnGambleReverseEvent::InnGambleReverseEvent(bool) : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
