#pragma once
// A one-key donation series ("church/onekey_donate"), selling the drawn blessings when isAutoSell
// (sent as "is_auto_sell").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class OneKeyDonateBlessEvent : public mvc::control::MvcEvent {
    RT_CLASS(OneKeyDonateBlessEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"OneKeyDonateBlessEvent";

    bool isAutoSell = false;

    explicit OneKeyDonateBlessEvent(bool isAutoSell_);
};

}  // namespace game::events::church
