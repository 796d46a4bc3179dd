#pragma once
// Buys one more blessing slot for a ship ("fleet/purchase_blessing_lattice").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class PurchaseBlessingLatticeEvent : public mvc::control::MvcEvent {
    RT_CLASS(PurchaseBlessingLatticeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PurchaseBlessingLatticeEvent";

    rt::String role_ship_id;

    explicit PurchaseBlessingLatticeEvent(const rt::String& role_ship_id_);
};

}  // namespace game::events::church
