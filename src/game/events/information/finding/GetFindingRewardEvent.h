#pragma once
// Takes the reward of a complete miracle class ("mailbox/finding_reward"), sent by the class name as category.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::finding {

class GetFindingRewardEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetFindingRewardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetFindingRewardEvent";

    rt::String category = u"";

    explicit GetFindingRewardEvent(const rt::String& category = u"");
};

}  // namespace game::events::information::finding
