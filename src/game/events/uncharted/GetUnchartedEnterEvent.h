#pragma once
// The request to enter the uncharted-waters area eid; dispatched on "main". Its command comes
// with the exploration.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class GetUnchartedEnterEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetUnchartedEnterEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getUnchartedEnterEvent";

    std::uint32_t eid = 0;

    explicit GetUnchartedEnterEvent(std::uint32_t eid = 0);
    ~GetUnchartedEnterEvent() override;
};

}  // namespace game::events::uncharted
