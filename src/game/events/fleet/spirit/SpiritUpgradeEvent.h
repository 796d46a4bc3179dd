#pragma once
// Raises a ship's spirit level with a spirit item: "spirit/upgrade".
#include "game/mvc/control/MvcEvent.h"
#include "rt/String.h"

namespace game::events::fleet::spirit {

class SpiritUpgradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(SpiritUpgradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"spiritUpgradeEvent";

    rt::String role_ship_id;
    rt::String role_item_id;

    explicit SpiritUpgradeEvent(const rt::String& roleShipId = u"", const rt::String& roleItemId = u"");
};

}  // namespace game::events::fleet::spirit
