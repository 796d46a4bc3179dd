#pragma once
// The request for the coin purchase dialog's data: "role/coins_dialog".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class GetCoinsInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCoinsInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetCoinsInfoEvent";

    GetCoinsInfoEvent();
};

}  // namespace game::events::role
