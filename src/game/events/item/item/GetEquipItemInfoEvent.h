#pragma once
// One item a player shared in the chat ("items/get_info"), on "main": an equipment or a
// blessing by its role_item_id.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class GetEquipItemInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetEquipItemInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getEquipItemInfoEvent";

    rt::String role_item_id = rt::String::empty();

    explicit GetEquipItemInfoEvent(const rt::String& role_item_id);
};

}  // namespace game::events::item::item
