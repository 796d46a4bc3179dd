/*
 * Registers the class without fields; the constructor's unnamed bool is accepted and dropped.
 */
#include "game/events/inn/InnGambleAcceptEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(InnGambleAcceptEvent, "game.events.inn.InnGambleAcceptEvent") {}

InnGambleAcceptEvent::InnGambleAcceptEvent(bool) : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
