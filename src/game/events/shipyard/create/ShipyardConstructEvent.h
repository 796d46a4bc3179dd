#pragma once
// Builds a ship from an owned design and the stuffs placed on its slots.
#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"

namespace game::events::shipyard::create {

class ShipyardConstructEvent : public mvc::control::MvcEvent {
    RT_CLASS(ShipyardConstructEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"shipyardConstructEvent";
    // The owned design item to build from, and the role_item_id of each stuff placed, in the
    // order of the stuff slots.
    rt::String role_item_id = rt::String::empty();
    rt::Ref<rt::Array> stuffs = rt::make<rt::Array>();

    ShipyardConstructEvent(const rt::String& roleItemId, const rt::Ref<rt::Array>& stuffList);
};

}  // namespace game::events::shipyard::create
