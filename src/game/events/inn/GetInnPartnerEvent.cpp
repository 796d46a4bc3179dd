/*
 * Registers the class without fields and hands its id to MvcEvent.
 */
#include "game/events/inn/GetInnPartnerEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(GetInnPartnerEvent, "game.events.inn.GetInnPartnerEvent") {}

GetInnPartnerEvent::GetInnPartnerEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::inn
