#pragma once
// Asks for the owned equipment ("items/getequips"); the inheritance tab asks with is_inherit_view.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::strengthen {

class GetEquipListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetEquipListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getEquipListEvent";

    bool is_inherit_view = false;

    explicit GetEquipListEvent(bool is_inherit_view = false);
};

}  // namespace game::events::item::strengthen
