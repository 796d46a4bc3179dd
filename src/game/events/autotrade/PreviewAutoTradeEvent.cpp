/*
 * Describes a planned route by ship, captain and two harbours, each published under its member's
 * name.
 */
#include "game/events/autotrade/PreviewAutoTradeEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(PreviewAutoTradeEvent, "game.events.autotrade.PreviewAutoTradeEvent") { c.var(u"role_ship_id", &PreviewAutoTradeEvent::role_ship_id).var(u"role_partner_id", &PreviewAutoTradeEvent::role_partner_id).var(u"harbor_start_id", &PreviewAutoTradeEvent::harbor_start_id).var(u"harbor_target_id", &PreviewAutoTradeEvent::harbor_target_id); }

// Ship comes before captain and start before target; each pair shares a type, so the compiler
// would not catch a swap.
PreviewAutoTradeEvent::PreviewAutoTradeEvent(const rt::String& role_ship_id_, const rt::String& role_partner_id_, std::uint32_t harbor_start_id_, std::uint32_t harbor_target_id_) : MvcEvent(EVENT_ID), role_ship_id(role_ship_id_), role_partner_id(role_partner_id_), harbor_start_id(harbor_start_id_), harbor_target_id(harbor_target_id_) {}

}  // namespace game::events::autotrade
