/*
 * An event that carries nothing but its EVENT_ID, since the request it stands for needs no choice
 * from the sender.
 */
#pragma once
// The enhancement screen's data: "fleet/enhance".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class GetEnhanceEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetEnhanceEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getEnhanceEvent";

    GetEnhanceEvent();
};

}  // namespace game::events::fleet::enhance
