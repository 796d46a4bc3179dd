/*
 * Registers mail_id by name and sets it from the constructor, which gives 0 when called without an
 * argument.
 */
#include "game/events/information/mail/GetMailInfoEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(GetMailInfoEvent, "game.events.information.mail.GetMailInfoEvent") {
    c.var(u"mail_id", &GetMailInfoEvent::mail_id);
}

GetMailInfoEvent::GetMailInfoEvent(std::uint32_t mailID) : MvcEvent(EVENT_ID), mail_id(mailID) {}

}  // namespace game::events::information::mail
