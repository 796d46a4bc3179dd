#pragma once
// The partner list for the equipment and captain tabs: "fleet/equipments" with no parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::equipment {

class EquipmentsEvent : public mvc::control::MvcEvent {
    RT_CLASS(EquipmentsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"equipmentsEvent";


    EquipmentsEvent();
};

}  // namespace game::events::fleet::equipment
