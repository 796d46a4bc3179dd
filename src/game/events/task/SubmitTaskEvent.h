#pragma once
// Hands a task in ("tasks/submit"), with gold when is_use_gold. On Constants::MN_TASK; its type is the feed reward
// claim's, which travels on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::task {

class SubmitTaskEvent : public mvc::control::MvcEvent {
    RT_CLASS(SubmitTaskEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"submitTaskEvnet";

    rt::String role_task_id = rt::String::empty();
    std::uint32_t task_id = 0;
    bool is_use_gold = false;

    explicit SubmitTaskEvent(const rt::String& role_task_id = rt::String::empty(), std::uint32_t task_id = 0,
                             bool is_use_gold = false);
};

}  // namespace game::events::task
