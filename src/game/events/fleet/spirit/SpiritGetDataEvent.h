#pragma once
// Reads the spirit tab's data: "spirit/get_data".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritGetDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritGetDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritGetDataEvent";

    SpiritGetDataEvent();
};

}  // namespace game::events::fleet::spirit
