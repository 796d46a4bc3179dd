#pragma once
// The request to buy one more queue of a cool-down: "role/purchase_cd_queue".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::role {

class PurchaseCDQueueEvent : public mvc::control::MvcEvent {
    RT_CLASS(PurchaseCDQueueEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"PurchaseCDQueueEvent";

    rt::String cd_name = rt::String::empty();

    explicit PurchaseCDQueueEvent(const rt::String& cdName);
};

}  // namespace game::events::role
