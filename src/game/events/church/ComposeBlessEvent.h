#pragma once
// Merges two warehouse blessings ("items/integrateblessing"). The server takes the pair the other way
// round: role_item_id_1 goes out as "role_item_id_2" and role_item_id_2 as "role_item_id_1".
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class ComposeBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(ComposeBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ComposeBlessEvent";

    rt::String role_item_id_1;
    rt::String role_item_id_2;

    ComposeBlessEvent(const rt::String& role_item_id_1_, const rt::String& role_item_id_2_);
};

}  // namespace game::events::church
