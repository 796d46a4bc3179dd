#pragma once
// Asks for a cross-server contest's guess ranking ("kuafu/vote_history", gid the contest); isxin,
// not sent, also replaces the list of past contests. Dispatched on Constants::MN_KUAFUSHOP.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::kuafu {

class KuafuVoteHistoryEvent : public mvc::control::MvcEvent {
    RT_CLASS(KuafuVoteHistoryEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"kuafuVoteHistoryEvent";

    std::int32_t gid = 0;
    bool isxin = true;

    explicit KuafuVoteHistoryEvent(std::int32_t gid = 0, bool isgengxin = true);
};

}  // namespace game::events::kuafu
