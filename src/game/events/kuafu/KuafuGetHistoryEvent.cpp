/*
 * Builds the past bracket request with one registered gid, a signed number that defaults to 0.
 */
#include "game/events/kuafu/KuafuGetHistoryEvent.h"

namespace game::events::kuafu {

RT_DEFINE_CLASS(KuafuGetHistoryEvent, "game.events.kuafu.KuafuGetHistoryEvent") { c.var(u"gid", &KuafuGetHistoryEvent::gid); }

KuafuGetHistoryEvent::KuafuGetHistoryEvent(std::int32_t gid) : MvcEvent(EVENT_ID), gid(gid) {}

}  // namespace game::events::kuafu
