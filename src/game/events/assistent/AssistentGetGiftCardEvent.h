#pragma once
// Redeems a gift-card code ("role/take_card"), sent as typed; dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::assistent {

class AssistentGetGiftCardEvent : public mvc::control::MvcEvent {
    RT_CLASS(AssistentGetGiftCardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"assistentGetGiftCardEvent";

    rt::String cardid = rt::String::empty();

    explicit AssistentGetGiftCardEvent(const rt::String& cardid);
};

}  // namespace game::events::assistent
