#pragma once
// Places a warehouse blessing in slot lattice of a ship ("fleet/put_on_blessing").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class PutOnBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(PutOnBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PutOnBlessEvent";

    rt::String role_ship_id;
    rt::String role_item_id;
    std::uint32_t lattice = 0;

    PutOnBlessEvent(const rt::String& role_ship_id_, const rt::String& role_item_id_, std::uint32_t lattice_);
};

}  // namespace game::events::church
