#pragma once
// Asks for the inheritance options (coin and gold prices) of passing the parent ship's gains to
// the child ship; the ids are the ships' role_ship_id.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::shipyard::inherit {

class ShipyardGetInheritPreviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipyardGetInheritPreviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipyardGetInheritPreviewEvent";
    rt::String parent_ship_id = rt::String::empty();
    rt::String child_ship_id = rt::String::empty();
    bool spirit_only = false;

    ShipyardGetInheritPreviewEvent(const rt::String& parentShipId, const rt::String& childShipId, bool spiritOnly = false);
};

}  // namespace game::events::shipyard::inherit
