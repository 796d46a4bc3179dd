/*
 * Joins the ids of the mails to mark with the page and filter of the list to show afterwards.
 */
#pragma once
// Marks mails read and brings back that page ("mailbox/mail_set_read").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::events::information::mail {

class MailReadCurrentPageEvent : public mvc::control::MvcEvent {
    RT_CLASS(MailReadCurrentPageEvent, mvc::control::MvcEvent)
public:
    // Starts with a capital, unlike the ids of the other mail events, so refer to the constant
    // instead of retyping it.
    static constexpr const char16_t* EVENT_ID = u"MailReadCurrentPageEvent";

    rt::Ref<rt::Array> mail_ids;
    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::mail::MailsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    MailReadCurrentPageEvent(const rt::Ref<rt::Array>& mailIds, std::uint32_t currentPage,
                             const rt::String& filters = u"UNREAD");
};

}  // namespace game::events::information::mail
