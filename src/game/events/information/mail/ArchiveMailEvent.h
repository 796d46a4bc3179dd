/*
 * Joins the ids of the mails to archive with the page and filter of the list to show afterwards.
 */
#pragma once
// Archives mails and brings back that page ("mailbox/mail_archive").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::events::information::mail {

class ArchiveMailEvent : public mvc::control::MvcEvent {
    RT_CLASS(ArchiveMailEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"archiveMailEvent";

    rt::Ref<rt::Array> mail_ids;
    std::uint32_t page = 0;
    // Shares MailsVO's constant with GetMailListEvent, so both ask for pages of one size.
    std::uint32_t page_size = vo::information::mail::MailsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    // filterMode has no default, so the caller has to name the filter.
    ArchiveMailEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage, const rt::String& filterMode);
};

}  // namespace game::events::information::mail
