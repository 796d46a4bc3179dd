#pragma once
// Asks for a cross-server contest's final ranking ("kuafu/glory_history", gid the contest); isxin,
// not sent, also replaces the list of past contests. Dispatched on Constants::MN_KUAFUSHOP.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuGloryHistoryEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuGloryHistoryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuGloryHistoryEvent";

    std::int32_t gid = 0;
    bool isxin = true;

    explicit KuafuGloryHistoryEvent(std::int32_t gid = 0, bool isxin = true);
};

}  // namespace game::events::kuafu
