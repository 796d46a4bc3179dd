/*
 * Carries the id of the one blessing to sell, exposed by name as the request's parameter.
 */
#include "game/events/church/SellBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(SellBlessEvent, "game.events.church.SellBlessEvent") { c.var(u"blessing_id", &SellBlessEvent::blessing_id); }

SellBlessEvent::SellBlessEvent(std::uint32_t blessing_id_) : MvcEvent(EVENT_ID), blessing_id(blessing_id_) {}

}  // namespace game::events::church
