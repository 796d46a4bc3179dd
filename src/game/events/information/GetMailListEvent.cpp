/*
 * Carries a page number and a filter word, both registered by name for a mail query.
 */
#include "game/events/information/GetMailListEvent.h"

namespace game::events::information {

RT_DEFINE_CLASS(GetMailListEvent, "game.events.information.GetMailListEvent") {
    c.var(u"currentPage", &GetMailListEvent::currentPage).var(u"filters", &GetMailListEvent::filters);
}

// Passing only a page leaves the filter at "UNREAD".
GetMailListEvent::GetMailListEvent(std::uint32_t currentPage_, const rt::String& filters_)
    : MvcEvent(EVENT_ID), currentPage(currentPage_), filters(filters_) {}
GetMailListEvent::~GetMailListEvent() = default;

}  // namespace game::events::information
