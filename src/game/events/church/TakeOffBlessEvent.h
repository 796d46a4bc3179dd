#pragma once
// Takes a blessing off a ship into the warehouse ("fleet/take_off_blessing").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class TakeOffBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(TakeOffBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"TakeOffBlessEvent";

    rt::String role_ship_id;
    rt::String role_item_id;

    TakeOffBlessEvent(const rt::String& role_ship_id_, const rt::String& role_item_id_);
};

}  // namespace game::events::church
