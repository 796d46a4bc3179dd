/*
 * Passes the event id to the base class and registers an empty variable list.
 */
#include "game/events/partners/AutoSetPartnersEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(AutoSetPartnersEvent, "game.events.partners.AutoSetPartnersEvent") {}

AutoSetPartnersEvent::AutoSetPartnersEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::partners
