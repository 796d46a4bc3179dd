/*
 * Publishes the chest's id as "chest_id"; the constructor copies it without a range check, so
 * callers pass the id they mean.
 */
#include "game/events/assistent/AssistentTakeOnLineRewardsEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentTakeOnLineRewardsEvent, "game.events.assistent.AssistentTakeOnLineRewardsEvent") {
    c.var(u"chest_id", &AssistentTakeOnLineRewardsEvent::chest_id);
}

AssistentTakeOnLineRewardsEvent::AssistentTakeOnLineRewardsEvent(std::uint32_t chest_id)
    : MvcEvent(EVENT_ID), chest_id(chest_id) {}

}  // namespace game::events::assistent
