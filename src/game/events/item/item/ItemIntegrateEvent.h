#pragma once
// Builds an item from its fragments ("items/integrate"), on the item module's channel
// (Constants::MN_ITEM); is_use_gold pays the missing fragments with gold.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class ItemIntegrateEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemIntegrateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemIntegrateEvent";

    rt::String role_item_id = rt::String::empty();
    bool is_use_gold = false;

    explicit ItemIntegrateEvent(const rt::String& role_item_id = u"", bool is_use_gold = false);
};

}  // namespace game::events::item::item
