/*
 * Registers the profit request, whose route_id is both the stored member and the reflected name.
 */
#include "game/events/autotrade/AutotradeTakeEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(AutotradeTakeEvent, "game.events.autotrade.AutotradeTakeEvent") { c.var(u"route_id", &AutotradeTakeEvent::route_id); }

AutotradeTakeEvent::AutotradeTakeEvent(std::uint32_t route_id_) : MvcEvent(EVENT_ID), route_id(route_id_) {}

}  // namespace game::events::autotrade
