/*
 * Describes a complete hand-made route: the four fields that the preview event also carries,
 * followed by the gold-route and auto_token flags.
 */
#include "game/events/autotrade/SetAutoTradeEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(SetAutoTradeEvent, "game.events.autotrade.SetAutoTradeEvent") { c.var(u"role_ship_id", &SetAutoTradeEvent::role_ship_id).var(u"role_partner_id", &SetAutoTradeEvent::role_partner_id).var(u"harbor_start_id", &SetAutoTradeEvent::harbor_start_id).var(u"harbor_target_id", &SetAutoTradeEvent::harbor_target_id).var(u"set_gold_route", &SetAutoTradeEvent::set_gold_route).var(u"auto_token", &SetAutoTradeEvent::auto_token); }

// Keep the argument order ship, captain, start, target, gold route, auto_token; neighbours of
// equal type can be swapped without a compile error.
SetAutoTradeEvent::SetAutoTradeEvent(const rt::String& role_ship_id_, const rt::String& role_partner_id_, std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_, bool set_gold_route_, bool auto_token_) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id_), role_partner_id(role_partner_id_), harbor_start_id(harbor_start_id_), harbor_target_id(harbor_target_id_), set_gold_route(set_gold_route_), auto_token(auto_token_) {}

}  // namespace game::events::autotrade
