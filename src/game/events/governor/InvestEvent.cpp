/*
 * Registers the harbour, the sum and the two flags by name.
 */
#include "game/events/governor/InvestEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(InvestEvent, "game.events.governor.InvestEvent") {
    c.var(u"harbor_id", &InvestEvent::harbor_id)
        .var(u"coins", &InvestEvent::coins)
        .var(u"auto_cd", &InvestEvent::auto_cd)
        .var(u"auto_token", &InvestEvent::auto_token);
}

// The harbour id comes before the coins, both plain unsigned numbers; auto_token keeps its initial
// true.
InvestEvent::InvestEvent(std::uint32_t harborId, std::uint32_t coins, bool autoCD)
    : MvcEvent(EVENT_ID), harbor_id(harborId), coins(coins), auto_cd(autoCD) {}

}  // namespace game::events::governor
