#pragma once
// An enlist: "inn/sailors" with the mode (InnInfoVO's FREE, COINS or GOLDS),
// auto_cd as the sender chose and auto_token always true. Dispatched on
// Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class EnlistSailorEvent : public mvc::control::MvcEvent {
    RT_CLASS(EnlistSailorEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"enlistSailorEvent";

    rt::String mode;
    bool auto_cd = false;
    bool auto_token = false;

    EnlistSailorEvent(const rt::String& mode, bool autoCD);
};

}  // namespace game::events::inn
