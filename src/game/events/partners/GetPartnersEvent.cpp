/*
 * Stores the sort choice without registering it, so it never becomes a request variable.
 */
#include "game/events/partners/GetPartnersEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(GetPartnersEvent, "game.events.partners.GetPartnersEvent") {}

GetPartnersEvent::GetPartnersEvent(std::uint32_t typeFlag) : MvcEvent(EVENT_ID), typeFlag(typeFlag) {}

}  // namespace game::events::partners
