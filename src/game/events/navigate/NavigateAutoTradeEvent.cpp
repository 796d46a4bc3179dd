/*
 * Carries the two harbours and two flags of an automatic trade from the constructor into
 * registered variables.
 */
#include "game/events/navigate/NavigateAutoTradeEvent.h"

namespace game::events::navigate {

RT_DEFINE_CLASS(NavigateAutoTradeEvent, "game.events.navigate.NavigateAutoTradeEvent") {
    // The keys are literals separate from the member names, so renaming a member must leave its
    // key alone.
    c.var(u"purchase_harbor_id", &NavigateAutoTradeEvent::purchase_harbor_id)
        .var(u"sell_harbor_id", &NavigateAutoTradeEvent::sell_harbor_id)
        .var(u"auto_cd", &NavigateAutoTradeEvent::auto_cd)
        .var(u"auto_token", &NavigateAutoTradeEvent::auto_token);
}

NavigateAutoTradeEvent::NavigateAutoTradeEvent(std::uint32_t purchaseHarborId, std::uint32_t sellHarborId, bool autoCD,
                                               bool autoToken)
    : MvcEvent(EVENT_ID),
      purchase_harbor_id(purchaseHarborId),
      sell_harbor_id(sellHarborId),
      auto_cd(autoCD),
      auto_token(autoToken) {}

}  // namespace game::events::navigate
