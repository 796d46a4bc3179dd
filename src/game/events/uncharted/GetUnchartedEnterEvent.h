#pragma once
// The request to enter the uncharted sea `id` ("uncharted/enter" with "id"); dispatched on "main"
// by the developer console's "@@jrmj@@" line. The model changes, the scene does not.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class GetUnchartedEnterEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetUnchartedEnterEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getUnchartedEnterEvent";

    std::uint32_t id = 0;

    explicit GetUnchartedEnterEvent(std::uint32_t eid = 0);
};

}  // namespace game::events::uncharted
