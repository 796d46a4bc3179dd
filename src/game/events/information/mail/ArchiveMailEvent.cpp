/*
 * Registers the mail ids and the list position by name, and fills them from the constructor.
 */
#include "game/events/information/mail/ArchiveMailEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(ArchiveMailEvent, "game.events.information.mail.ArchiveMailEvent") {
    c.var(u"mail_ids", &ArchiveMailEvent::mail_ids)
        .var(u"page", &ArchiveMailEvent::page)
        .var(u"page_size", &ArchiveMailEvent::page_size)
        .var(u"filter", &ArchiveMailEvent::filter);
}

// page_size is not a parameter: it stays at MailsVO::PAGE_NUM unless the sender changes the public
// field afterwards.
ArchiveMailEvent::ArchiveMailEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage,
                                   const rt::String& filterMode)
    : MvcEvent(EVENT_ID), mail_ids(mailIDs), page(currentPage), filter(filterMode) {}

}  // namespace game::events::information::mail
