#pragma once
// The request for the token purchase dialog's data of one cool-down: "role/purchase_token_dialog".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class GetTokenInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetTokenInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetTokenInfoEvent";

    rt::String cd_name;

    explicit GetTokenInfoEvent(const rt::String& cd_name);
};

}  // namespace game::events::role
