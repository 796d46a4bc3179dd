#pragma once
// Stores the chosen formation and its placements: "fleet/set_formation" with formation_id (selectSlotId) and slots (SlotSetVO, each sent as {slot, role_ship_id}).
#include "game/mvc/control/MvcEvent.h"

#include <cstdint>

#include "rt/Array.h"

namespace game::events::fleet {

class SetFormationEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetFormationEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"setFormationEvent";

    std::uint32_t selectSlotId = 0;
    // SlotSetVO; the array is sent as it stands.
    rt::Ref<rt::Array> slots;

    explicit SetFormationEvent(std::uint32_t selectSlotId, const rt::Ref<rt::Array>& slots = nullptr);
};

}  // namespace game::events::fleet
