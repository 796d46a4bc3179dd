#pragma once
// Fills the posts automatically ("partners/auto_set_job", no parameters).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class AutoSetPartnersEvent : public mvc::control::MvcEvent {
    RT_CLASS(AutoSetPartnersEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"AutoSetPartnersEvent";

    AutoSetPartnersEvent();
};

}  // namespace game::events::partners
