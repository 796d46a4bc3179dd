#pragma once
// Takes one strengthening level off an equipment ("items/degrade"), on the item module's channel.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::strengthen {

class DegradeEquipEvent : public mvc::control::MvcEvent {
    RT_CLASS(DegradeEquipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"DegradeEquipEvent";

    rt::String role_item_id = rt::String::empty();

    explicit DegradeEquipEvent(const rt::String& role_item_id = u"");
};

}  // namespace game::events::item::strengthen
