/*
 * Carries the recipient's nickname, the subject and the text of one mail as public string fields.
 */
#pragma once
// A mail to one player by nickname ("mailbox/send").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information::mail {

class SendMailEvent : public mvc::control::MvcEvent {
    RT_CLASS(SendMailEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"sendMailEvent";

    rt::String to_nickname = rt::String::empty();
    rt::String subject = rt::String::empty();
    rt::String body = rt::String::empty();

    // All three arguments are strings, so the compiler does not notice if two of them are swapped.
    SendMailEvent(const rt::String& toNickname, const rt::String& subject, const rt::String& body);
};

}  // namespace game::events::information::mail
