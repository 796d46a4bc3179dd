#pragma once
// Asks what inheriting the parent equipment's level into the child gives ("items/inherit_preview").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class ItemsGetInheritPreviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsGetInheritPreviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"itemsGetInheritPreviewEvent";

    rt::String parent_role_item = rt::String::empty();
    rt::String child_role_item = rt::String::empty();

    explicit ItemsGetInheritPreviewEvent(const rt::String& parent_role_item = u"", const rt::String& child_role_item = u"");
};

}  // namespace game::events::item::item
