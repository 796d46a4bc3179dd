/*
 * Exposes a pair of harbour ids, which together name the record to remove, as registered
 * variables.
 */
#include "game/events/navigate/NavigateDeleteHistoryEvent.h"

namespace game::events::navigate {

RT_DEFINE_CLASS(NavigateDeleteHistoryEvent, "game.events.navigate.NavigateDeleteHistoryEvent") {
    c.var(u"purchase_harbor_id", &NavigateDeleteHistoryEvent::purchase_harbor_id)
        .var(u"sell_harbor_id", &NavigateDeleteHistoryEvent::sell_harbor_id);
}

// Both ids have the same type, so swapped arguments still compile: purchase first, sale second.
NavigateDeleteHistoryEvent::NavigateDeleteHistoryEvent(std::uint32_t purchaseHarborId, std::uint32_t sellHarborId)
    : MvcEvent(EVENT_ID), purchase_harbor_id(purchaseHarborId), sell_harbor_id(sellHarborId) {}

}  // namespace game::events::navigate
