/*
 * Publishes the tier number as "level" and stores it unchecked, so a 0 from the caller is kept as
 * 0.
 */
#include "game/events/assistent/AssistentTakeInviteRewardsEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentTakeInviteRewardsEvent, "game.events.assistent.AssistentTakeInviteRewardsEvent") {
    c.var(u"level", &AssistentTakeInviteRewardsEvent::level);
}

AssistentTakeInviteRewardsEvent::AssistentTakeInviteRewardsEvent(std::uint32_t level)
    : MvcEvent(EVENT_ID), level(level) {}

}  // namespace game::events::assistent
