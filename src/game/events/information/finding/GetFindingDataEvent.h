#pragma once
// Asks the miracle catalogue ("mailbox/findings"); no parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::finding {

class GetFindingDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetFindingDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getFindingDataEvent";
    GetFindingDataEvent();
};

}  // namespace game::events::information::finding
