#pragma once
// Changes the selected card for gold: "spirit/change_card".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::spirit {

class SpiritChangeCardEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritChangeCardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritChangeCardEvent";

    SpiritChangeCardEvent();
};

}  // namespace game::events::fleet::spirit
