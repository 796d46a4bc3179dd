/*
 * Publishes the priest's id and the payment flag under their member names; both must be given at
 * construction.
 */
#include "game/events/church/DonateBlessEvent.h"

namespace game::events::church {

RT_DEFINE_CLASS(DonateBlessEvent, "game.events.church.DonateBlessEvent") { c.var(u"id", &DonateBlessEvent::id).var(u"is_use_gold", &DonateBlessEvent::is_use_gold); }

DonateBlessEvent::DonateBlessEvent(std::uint32_t id_, bool is_use_gold_) : MvcEvent(EVENT_ID), id(id_), is_use_gold(is_use_gold_) {}

}  // namespace game::events::church
