#pragma once
// Entering the guild battle (fort 0: its outer map) or one of its forts: "corps/enter" with fort_id
// and auto_cd (whether a blocking cool-down may be ended for gold). Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corps {

class CorpsEnterEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsEnterEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsEnterEvent";

    std::uint32_t fort_id = 0;
    bool auto_cd = false;

    explicit CorpsEnterEvent(std::uint32_t fortId = 0, bool autoCD = false);
};

}  // namespace game::events::corps
