/*
 * Describes the chest offer query by two reflected numbers, a gold amount and a VIP level.
 */
#include "game/events/assistent/AssistentGetGameChestsEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentGetGameChestsEvent, "game.events.assistent.AssistentGetGameChestsEvent") {
    c.var(u"require_golds", &AssistentGetGameChestsEvent::require_golds)
        .var(u"require_vip", &AssistentGetGameChestsEvent::require_vip);
}

// Both arguments default to 0 in the declaration, so a bare construction gives 0 and 0.
AssistentGetGameChestsEvent::AssistentGetGameChestsEvent(std::uint32_t requireGolds, std::uint32_t requireVip)
    : MvcEvent(EVENT_ID), require_golds(requireGolds), require_vip(requireVip) {}

}  // namespace game::events::assistent
