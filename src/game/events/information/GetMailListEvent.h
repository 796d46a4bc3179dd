#pragma once
// One page of mails with a filter ("UNREAD" by default). Dispatched on Constants::MN_INFORMATION;
// its command comes with the mailbox.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::information {

class GetMailListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetMailListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetMailListEvent";

    std::uint32_t currentPage = 0;
    rt::String filters = u"UNREAD";

    explicit GetMailListEvent(std::uint32_t currentPage_, const rt::String& filters_ = u"UNREAD");
    ~GetMailListEvent() override;
};

}  // namespace game::events::information
