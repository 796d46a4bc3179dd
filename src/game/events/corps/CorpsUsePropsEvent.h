#pragma once
// A battle prop used on a ship: "corps/use_props" with role_item_id (the owned prop) and role_id (the
// target). Dispatched on "main".

#include "game/mvc/control/MvcEvent.h"

namespace game::events::corps {

class CorpsUsePropsEvent : public mvc::control::MvcEvent {
    RT_CLASS(CorpsUsePropsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"corpsUsePropsEvent";

    rt::String role_item_id = rt::String::empty();
    rt::String role_id = rt::String::empty();

    explicit CorpsUsePropsEvent(const rt::String& roleItemId = u"", const rt::String& roleId = u"");
};

}  // namespace game::events::corps
