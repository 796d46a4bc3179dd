/*
 * Registers the recipient, subject and text by name, and fills all three from the constructor.
 */
#include "game/events/information/mail/SendMailEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(SendMailEvent, "game.events.information.mail.SendMailEvent") {
    c.var(u"to_nickname", &SendMailEvent::to_nickname)
        .var(u"subject", &SendMailEvent::subject)
        .var(u"body", &SendMailEvent::body);
}

// In subject(subject) and body(body) the outer name is the member and the inner one the parameter.
SendMailEvent::SendMailEvent(const rt::String& toNickname, const rt::String& subject, const rt::String& body)
    : MvcEvent(EVENT_ID), to_nickname(toNickname), subject(subject), body(body) {}

}  // namespace game::events::information::mail
