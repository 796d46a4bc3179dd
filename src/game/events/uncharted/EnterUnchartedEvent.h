#pragma once
// Enters the uncharted sea of the world activity ("assistant/enter_uncharted" with an empty
// object; id is carried, not sent) and opens the uncharted scene; on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::uncharted {

class EnterUnchartedEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnterUnchartedEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enterUnchartedEvent";

    std::uint32_t id = 0;

    explicit EnterUnchartedEvent(std::uint32_t eid = 0);
};

}  // namespace game::events::uncharted
