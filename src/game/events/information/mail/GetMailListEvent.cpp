/*
 * Registers the page, its size and the filter by name, and fills page and filter from the
 * constructor.
 */
#include "game/events/information/mail/GetMailListEvent.h"

namespace game::events::information::mail {

RT_DEFINE_CLASS(GetMailListEvent, "game.events.information.mail.GetMailListEvent") {
    c.var(u"page", &GetMailListEvent::page)
        .var(u"page_size", &GetMailListEvent::page_size)
        .var(u"filter", &GetMailListEvent::filter);
}

// GetMailListEvent(3) gives page 3, filter "UNREAD" and the default page_size.
GetMailListEvent::GetMailListEvent(std::uint32_t currentPage, const rt::String& filters)
    : MvcEvent(EVENT_ID), page(currentPage), filter(filters) {}

}  // namespace game::events::information::mail
