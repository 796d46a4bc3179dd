#pragma once
// The gift pack list ("items/getpacks"), on the assistant's channel.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::gift {

class GetGiftListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetGiftListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetGiftListEvent";


    GetGiftListEvent();
};

}  // namespace game::events::item::gift
