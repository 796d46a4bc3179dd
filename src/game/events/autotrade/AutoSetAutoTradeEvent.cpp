/*
 * Describes a new route by its two harbours and two flags, with no field for ship or captain.
 */
#include "game/events/autotrade/AutoSetAutoTradeEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(AutoSetAutoTradeEvent, "game.events.autotrade.AutoSetAutoTradeEvent") { c.var(u"harbor_start_id", &AutoSetAutoTradeEvent::harbor_start_id).var(u"harbor_target_id", &AutoSetAutoTradeEvent::harbor_target_id).var(u"set_gold_route", &AutoSetAutoTradeEvent::set_gold_route).var(u"auto_token", &AutoSetAutoTradeEvent::auto_token); }

// The two harbour ids share a type, as do the two flags, so swapped arguments would still compile.
AutoSetAutoTradeEvent::AutoSetAutoTradeEvent(std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_, bool set_gold_route_, bool auto_token_) : MvcEvent(EVENT_ID), harbor_start_id(harbor_start_id_), harbor_target_id(harbor_target_id_), set_gold_route(set_gold_route_), auto_token(auto_token_) {}

}  // namespace game::events::autotrade
