#pragma once
// Chooses a profession ("tasks/set_profession"); auto_cd and auto_token are always true, the server decides what to
// spend. On Constants::MN_TASK.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::task::profession {

class SetProfessionEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetProfessionEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"setProfessionEvent";

    std::uint32_t prof_id = 0;
    bool auto_cd = true;
    bool auto_token = true;

    explicit SetProfessionEvent(std::uint32_t prof_id = 0);
};

}  // namespace game::events::task::profession
