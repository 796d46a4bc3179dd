#pragma once
// One page of mails under a filter ("mailbox/get_mails"; "UNREAD" by default).
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::events::information::mail {

class GetMailListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetMailListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getMailListEvent";

    std::uint32_t page = 0;
    std::uint32_t page_size = vo::information::mail::MailsVO::PAGE_NUM;
    rt::String filter = rt::String::empty();

    explicit GetMailListEvent(std::uint32_t currentPage, const rt::String& filters = u"UNREAD");
};

}  // namespace game::events::information::mail
