/*
 * Joins the ids of the mails to delete with the page and filter of the list to show afterwards.
 */
#pragma once
// Deletes mails and brings back that page ("mailbox/mail_delete").
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::events::information::mail {

class DeleteMailEvent : public mvc::control::MvcEvent {
    RT_CLASS(DeleteMailEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"deleteMailEvent";

    rt::Ref<rt::Array> mail_ids;
    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::mail::MailsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    // Without a third argument the filter becomes "UNREAD", not the empty string of the field's
    // initialiser; a sender showing another filter must pass it.
    DeleteMailEvent(const rt::Ref<rt::Array>& mailIDs, std::uint32_t currentPage,
                    const rt::String& filters = u"UNREAD");
};

}  // namespace game::events::information::mail
