#pragma once
// Finishes a daily task at once for gold ("assistant/redeem"), naming the offer's category; on the
// assistant's channel.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentRedeemEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentRedeemEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentRedeemEvent";

    rt::String category = rt::String::empty();

    explicit AssistentRedeemEvent(const rt::String& category);
};

}  // namespace game::events::assistent
