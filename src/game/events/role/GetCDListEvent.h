#pragma once
// The request for the role's cool-down list: "role/cd" (the reply's "cd" reaches the models
// through the common update).
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class GetCDListEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCDListEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetCDListEvent";

    GetCDListEvent();
};

}  // namespace game::events::role
