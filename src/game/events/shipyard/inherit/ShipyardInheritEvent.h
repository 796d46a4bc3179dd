#pragma once
// Passes the parent ship's gains to the child ship at the accepted price: is_use_gold false for
// the coin option, true for the gold one.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::inherit {

class ShipyardInheritEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipyardInheritEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipyardInheritEvent";
    rt::String parent_ship_id = rt::String::empty();
    rt::String child_ship_id = rt::String::empty();
    bool is_use_gold = false;
    bool spirit_only = false;

    ShipyardInheritEvent(const rt::String& parentShipId, const rt::String& childShipId, bool isUseGold = false,
                         bool spiritOnly = false);
};

}  // namespace game::events::shipyard::inherit
