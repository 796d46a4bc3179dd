#pragma once
// Inherits the parent equipment's level into the child ("items/inherit"), for coins or gold.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class ItemsInheritEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsInheritEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemsInheritEvent";

    rt::String parent_role_item = rt::String::empty();
    rt::String child_role_item = rt::String::empty();
    bool is_use_gold = false;

    explicit ItemsInheritEvent(const rt::String& parent_role_item = u"", const rt::String& child_role_item = u"", bool is_use_gold = false);
};

}  // namespace game::events::item::item
