/*
 * Registers the mail ids and the list position by name, and fills them from the constructor.
 */
#include "game/events/information/mail/MailReadCurrentPageEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(MailReadCurrentPageEvent, "game.events.information.mail.MailReadCurrentPageEvent") {
    c.var(u"mail_ids", &MailReadCurrentPageEvent::mail_ids)
        .var(u"page", &MailReadCurrentPageEvent::page)
        .var(u"page_size", &MailReadCurrentPageEvent::page_size)
        .var(u"filter", &MailReadCurrentPageEvent::filter);
}

// The mails to mark are the ones in mailIds; currentPage and filters only fill the list position,
// and page_size keeps its default.
MailReadCurrentPageEvent::MailReadCurrentPageEvent(const rt::Ref<rt::Array>& mailIds, std::uint32_t currentPage,
                                                   const rt::String& filters)
    : MvcEvent(EVENT_ID), mail_ids(mailIds), page(currentPage), filter(filters) {}

}  // namespace game::events::information::mail
