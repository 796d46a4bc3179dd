#pragma once
// Locks or unlocks an owned blessing ("items/change_lock").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class ItemBlessChangeLockEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemBlessChangeLockEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemBlessChangeLockEvent";

    rt::String role_item_id = u"";
    bool lock = false;

    ItemBlessChangeLockEvent(const rt::String& role_item_id_, bool lock_);
};

}  // namespace game::events::church
