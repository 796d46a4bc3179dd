#pragma once
// Reads one mail ("mailbox/mail_read") and opens it; dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::mail {

class GetMailInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetMailInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getMailInfoEvent";

    std::uint32_t mail_id = 0;

    explicit GetMailInfoEvent(std::uint32_t mailID = 0);
};

}  // namespace game::events::information::mail
