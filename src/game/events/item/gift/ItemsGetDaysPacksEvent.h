#pragma once
// The login-day packs ("items/get_days_packs"), sent on "main" by the day-pack panel.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::gift {

class ItemsGetDaysPacksEvent : public mvc::control::MvcEvent {
    RT_CLASS(ItemsGetDaysPacksEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ItemsGetDaysPacksEvent";


    ItemsGetDaysPacksEvent();
};

}  // namespace game::events::item::gift
