#pragma once
// Opens a chest of the role ("items/chest"), on the item module's channel (Constants::MN_ITEM);
// take_all opens the whole stack.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class OpenChestItemEvent : public mvc::control::MvcEvent {
    RT_CLASS(OpenChestItemEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"openChestItemEvent";

    rt::String role_item_id = rt::String::empty();
    bool ignore_acquire_warn = false;
    bool take_all = false;

    explicit OpenChestItemEvent(const rt::String& role_item_id, bool ignore_acquire_warn = false, bool take_all = false);
};

}  // namespace game::events::item::item
