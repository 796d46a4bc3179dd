/*
 * Builds the guess ranking request, sending gid through var and keeping isxin local through
 * hiddenVar.
 */
#include "game/events/kuafu/KuafuVoteHistoryEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuVoteHistoryEvent, "game.events.kuafu.KuafuVoteHistoryEvent") {
    c.var(u"gid", &KuafuVoteHistoryEvent::gid)
        .hiddenVar(u"isxin", &KuafuVoteHistoryEvent::isxin);
}

// The parameter isgengxin fills isxin.
KuafuVoteHistoryEvent::KuafuVoteHistoryEvent(std::int32_t gid, bool isgengxin)
    : MvcEvent(EVENT_ID), gid(gid), isxin(isgengxin) {}

}  // namespace game::events::kuafu
