#pragma once
// The common update of one reply, dispatched on "main" before the requesting command's result.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::common {

class UpdateEvent : public mvc::control::MvcEvent {
    RT_CLASS(UpdateEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CommonUpdateEvent";
    // data: the decoded reply object.
    explicit UpdateEvent(const rt::Value& data);
};

}  // namespace game::events::common
