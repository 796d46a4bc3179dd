#pragma once
// Asks for the activity calendar ("assistant/games") again, the weekly one when isWeek is set;
// dispatched on the assistant's channel (Constants::MN_ASSISTENT). isWeek stays in the client.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentGetGameListEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentGetGameListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentGetGameListEvent";

    bool isWeek = false;

    explicit AssistentGetGameListEvent(bool isWeek = false);
};

}  // namespace game::events::assistent
