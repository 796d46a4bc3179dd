#pragma once
// The whole inventory ("items/getitems"), sent on "main" by the item tabs when they start.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::item {

class GetItemListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetItemListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getItemListEvent";


    GetItemListEvent();
};

}  // namespace game::events::item::item
