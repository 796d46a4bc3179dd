/*
 * Registers category by name and fills it from the constructor.
 */
#include "game/events/information/finding/GetFindingRewardEvent.h"

namespace game::events::information::finding {

RT_DEFINE_CLASS(GetFindingRewardEvent, "game.events.information.finding.GetFindingRewardEvent") {
    c.var(u"category", &GetFindingRewardEvent::category);
}

// In category(category) the outer name is the member and the inner one the parameter.
GetFindingRewardEvent::GetFindingRewardEvent(const rt::String& category) : MvcEvent(EVENT_ID), category(category) {}

}  // namespace game::events::information::finding
