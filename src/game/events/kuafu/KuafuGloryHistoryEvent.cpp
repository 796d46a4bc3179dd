/*
 * Builds the final ranking request, using var for the gid that is sent and hiddenVar for the local
 * isxin flag.
 */
#include "game/events/kuafu/KuafuGloryHistoryEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuGloryHistoryEvent, "game.events.kuafu.KuafuGloryHistoryEvent") {
    c.var(u"gid", &KuafuGloryHistoryEvent::gid)
        .hiddenVar(u"isxin", &KuafuGloryHistoryEvent::isxin);
}

KuafuGloryHistoryEvent::KuafuGloryHistoryEvent(std::int32_t gid, bool isxin) : MvcEvent(EVENT_ID), gid(gid), isxin(isxin) {}

}  // namespace game::events::kuafu
