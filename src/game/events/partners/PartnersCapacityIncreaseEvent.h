#pragma once
// Buys more partner capacity ("partners/capacity_increase", no parameters).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class PartnersCapacityIncreaseEvent : public mvc::control::MvcEvent {
    RT_CLASS(PartnersCapacityIncreaseEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"partnersCapacityIncreaseEvent";

    PartnersCapacityIncreaseEvent();
};

}  // namespace game::events::partners
