/*
 * Registers a request without parameters, so its reflected field list is empty.
 */
#include "game/events/autotrade/GetAutoTradeDataEvent.h"

namespace game::events::autotrade {

RT_DEFINE_CLASS(GetAutoTradeDataEvent, "game.events.autotrade.GetAutoTradeDataEvent") {}

GetAutoTradeDataEvent::GetAutoTradeDataEvent() : MvcEvent(EVENT_ID) {}

}  // namespace game::events::autotrade
