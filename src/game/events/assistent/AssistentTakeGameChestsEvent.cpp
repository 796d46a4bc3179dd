/*
 * Describes a chest purchase by the same two reflected names as the chest query, under its own
 * EVENT_ID.
 */
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentTakeGameChestsEvent, "game.events.assistent.AssistentTakeGameChestsEvent") {
    c.var(u"require_golds", &AssistentTakeGameChestsEvent::require_golds)
        .var(u"require_vip", &AssistentTakeGameChestsEvent::require_vip);
}

// Neither argument has a default here, so the caller must state both values.
AssistentTakeGameChestsEvent::AssistentTakeGameChestsEvent(std::uint32_t requireGolds, std::uint32_t requireVip)
    : MvcEvent(EVENT_ID), require_golds(requireGolds), require_vip(requireVip) {}

}  // namespace game::events::assistent
