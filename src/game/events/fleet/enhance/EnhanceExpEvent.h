#pragma once
// Buys or uses enhancement experience: "fleet/enhance_exp" (the command adds auto_token and
// auto_cd, both always true). Dispatched on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::fleet::enhance {

class EnhanceExpEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnhanceExpEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enhanceExpEvent";

    bool use_exp = false;
    bool no_warning = false;

    explicit EnhanceExpEvent(bool useExp = false, bool noWarning = false);
};

}  // namespace game::events::fleet::enhance
