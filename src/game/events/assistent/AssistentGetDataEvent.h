#pragma once
// Asks for the day's tasks, their redeem offers and the activity points ("assistant/get_data");
// dispatched on the assistant's channel (Constants::MN_ASSISTENT).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentGetDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentGetDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentGetDataEvent";

    AssistentGetDataEvent();
};

}  // namespace game::events::assistent
