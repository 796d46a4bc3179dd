#pragma once
// The partner list and the posts ("partners/getdata", no parameters). typeFlag, the order
// the list is sorted in (0 the posts tab, 1 the training order, anything else the server's),
// stays with the command.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetPartnersEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetPartnersEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getPartnersEvent";

    std::uint32_t typeFlag = 0;

    explicit GetPartnersEvent(std::uint32_t typeFlag = 0);
};

}  // namespace game::events::partners
