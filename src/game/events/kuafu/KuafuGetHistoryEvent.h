#pragma once
// Asks for the bracket of a past cross-server contest ("kuafu/get_history", gid the contest).
// Dispatched on "main".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuGetHistoryEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuGetHistoryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuGetHistoryEvent";

    std::int32_t gid = 0;

    explicit KuafuGetHistoryEvent(std::int32_t gid = 0);
};

}  // namespace game::events::kuafu
