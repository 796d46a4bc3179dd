/*
 * Registers no variables, so the event cannot say how much capacity to buy.
 */
#include "game/events/partners/PartnersCapacityIncreaseEvent.h"

namespace game::events::partners {

RT_DEFINE_CLASS(PartnersCapacityIncreaseEvent, "game.events.partners.PartnersCapacityIncreaseEvent") {}

PartnersCapacityIncreaseEvent::PartnersCapacityIncreaseEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::partners
