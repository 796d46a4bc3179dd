/*
 * Registers the mail ids and the list position by name, and fills them from the constructor.
 */
#include "game/events/information/mail/DeleteMailEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(DeleteMailEvent, "game.events.information.mail.DeleteMailEvent") {
    c.var(u"mail_ids", &DeleteMailEvent::mail_ids)
        .var(u"page", &DeleteMailEvent::page)
        .var(u"page_size", &DeleteMailEvent::page_size)
        .var(u"filter", &DeleteMailEvent::filter);
}

// page_size is not a parameter: it stays at MailsVO::PAGE_NUM unless the sender changes the public
// field afterwards.
DeleteMailEvent::DeleteMailEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage,
                                 const rt::String& filters)
    : MvcEvent(EVENT_ID), mail_ids(mailIDs), page(currentPage), filter(filters) {}

}  // namespace game::events::information::mail
